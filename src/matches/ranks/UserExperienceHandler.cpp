#include "matches/ranks/UserExperienceHandler.h"

#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/saves/SimpleCrypto.h"
#include "core/state/Locator.h"
#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/InPlaceFile.h"
#include "foundation/Log.h"
#include "foundation/Settings.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/json/Serializer.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace plinkary {

class RankProgressScreen;

namespace UserExperienceHandler {
namespace {

struct PendingAward {
    ExperienceType currentExpType = ExperienceType::None;
    /// Awarded earlier, but refused by the disk, while the file could not keep it.
    float heldBack = 0;
};

/// An award held back, as it is kept across restarts.
struct HeldExperience {
    PV_RECORD(HeldExperience, (), id, profile, experience)

    /// Entered in the inventory's ledger by the save that pays it, so that it is paid once.
    std::string id;
    std::string profile;
    float experience = 0;
};

/// Hidden, beside the profiles: made while there is room and then only overwritten.
InPlaceFile HeldFile() {
    return InPlaceFile(Folders::PersistentData() / ".held-experience", "PVXP", 4 * 1024);
}

SimpleCrypto Cipher() {
    return SimpleCrypto(Settings::Get("saveFileKey"));
}

std::string CurrentProfile() {
    const GameData* const saves = Locator<GameData>::Instance();
    return saves ? saves->GetCurrentProfileName() : "";
}

/// What the file holds for this profile; nothing when it is empty, damaged or someone else's.
std::optional<HeldExperience> ReadHeld(InPlaceFile& file) {
    const std::optional<std::string> payload = file.Read();
    if (!payload || payload->empty()) {
        return std::nullopt;
    }
    try {
        auto held = Deserialize<HeldExperience>(Cipher().Decrypt(*payload));
        return held.id.empty() || held.profile != CurrentProfile() ? std::nullopt : std::optional(std::move(held));
    } catch (const std::exception& failure) {
        Log::Error("The experience held back cannot be read: {}", failure.what());
        return std::nullopt;
    }
}

/// Read first, so that the write goes over the older half.
bool WriteHeld(const std::optional<HeldExperience>& held) {
    InPlaceFile file = HeldFile();
    file.Read();
    return file.Write(held ? Cipher().Encrypt(Serialize(*held)) : std::string());
}

} // namespace

Routine HandleShowingXpAwardedScreen(UIManager& uiManager, std::vector<AnswerViewModel> answers, ExperienceType type) {
    if (ShouldShowXpAwardedScreen(answers)) {
        co_await HandleShowingXpAwardedScreen(uiManager, type);
    }
}

Routine HandleShowingXpAwardedScreen(UIManager& uiManager, ExperienceType type) {
    SetExpType(type);
    co_await uiManager.Show<RankProgressScreen>()->WaitComplete();
}

bool ShouldShowXpAwardedScreen(const std::vector<AnswerViewModel>& answers) {
    return std::ranges::count_if(answers, &AnswerViewModel::isValidAnswer) >= minAnswersToShowScreen;
}

void SetExpType(ExperienceType type) {
    ProcessWide<PendingAward>().currentExpType = type;
}

float Process(const Ranks& ranksData, UserProfile& userProfile, IInventory& inventory) {
    PendingAward& pending = ProcessWide<PendingAward>();
    const ExperienceType type = std::exchange(pending.currentExpType, ExperienceType::None);
    float amount = ranksData.GetExperienceBasedOnType(type) + std::exchange(pending.heldBack, 0.0F);
    InPlaceFile file = HeldFile();
    if (const auto held = ReadHeld(file); held && !inventory.IsGranted(held->id)) {
        amount += held->experience;
        inventory.MarkGranted(held->id);
    }
    file.Reserve();
    userProfile.AddExperience(amount);
    return amount;
}

// The award given holds what was held back before, so it replaces that.
void HoldBack(float experience) {
    if (!WriteHeld(
            HeldExperience{.id = "xp-" + RandomToken(12), .profile = CurrentProfile(), .experience = experience})) {
        ProcessWide<PendingAward>().heldBack += experience;
    }
}

void Landed() {
    InPlaceFile file = HeldFile();
    if (ReadHeld(file)) {
        WriteHeld(std::nullopt);
    }
}

} // namespace UserExperienceHandler

} // namespace plinkary
