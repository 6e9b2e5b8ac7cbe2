#include "round/tutorial/FTUESystem.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/inventory/GameItem.h"
#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "engine/device/Device.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchEvents.h"
#include "round/match/UserMatch.h"
#include "round/tutorial/FTUEConfig.h"
#include "round/tutorial/FTUEData.h"

namespace plinkary {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (!Contains(list, item)) {
        list.push_back(item);
    }
}

} // namespace

void FTUESystem::Start() {
    if (_overrider) {
        _overrider->OnOverrideDatabaseFinish.Connect(this, &FTUESystem::UpdateInitialFTUECategories);
    }
    MatchEvents::Get().OnRoundCreated.Connect(this, &FTUESystem::UpdateTotalRound);
    MatchEvents::Get().OnMatchCompleted.Connect(this, &FTUESystem::CountCompletedMatch);
    UpdateInitialFTUECategories();
    IntegrateTutorial();
}

void FTUESystem::IntegrateTutorial() {
    FTUEData& data = Data();
    if (data.tutorialVersion.empty()) {
        data.skipTutorial = data.skipTutorial || !_gameData->GetProfileData<UserMatch>()->matches.empty();
        data.tutorialVersion = Device::Get().appVersion;
        data.Save();
    }
}

void FTUESystem::UpdateInitialFTUECategories() {
    _initialFTUECategories = _database->Get<FTUEConfig>()->initalCategories;
    _listFTUECategoriesByLanguage.clear();
    for (const auto& id : _initialFTUECategories) {
        auto& list = _listFTUECategoriesByLanguage[LocalizationSystem::GetLanguageByStringID(id)];
        if (_database->Get<CategoryDB>()->GetCategoryById(id)) {
            list.push_back(id);
            continue;
        }
        const auto substitutes = ValueOr(_listFTUECategoriesByLanguage, LocalizationSystem::GetDefaultLanguage());
        if (list.size() < substitutes.size()) {
            list.push_back(substitutes[list.size()]);
        }
    }
}

const std::vector<std::string>& FTUESystem::GetListFTUECategories() const {
    for (const SystemLanguage language : {_localization->currentLanguage, LocalizationSystem::GetDefaultLanguage()}) {
        if (_listFTUECategoriesByLanguage.contains(language)) {
            return _listFTUECategoriesByLanguage.at(language);
        }
    }
    return _initialFTUECategories;
}

bool FTUESystem::IsUnderFTUECategories(bool checkEqual) const {
    const auto length = std::ssize(GetListFTUECategories());
    const int created = GetTotalRoundCreated();
    return !Data().skipTutorial && length > 0 && (checkEqual ? created <= length : created < length);
}

std::string FTUESystem::GetCurrentFTUECategoryId() const {
    return SafeGetByIndex(GetListFTUECategories(), GetTotalRoundCreated()).value_or("");
}

std::string FTUESystem::GetNextFTUECategoryId(const std::string& currentId) {
    ++Data().totalRound;
    Data().Save();
    return SafeGetByIndex(GetListFTUECategories(), IndexOfCategory(currentId) + 1).value_or("");
}

int FTUESystem::IndexOfCategory(const std::string& id) const {
    return IndexOf(GetListFTUECategories(), id);
}

int FTUESystem::GetTotalRoundCreated() const {
    return Data().totalRound;
}

void FTUESystem::AddFTUEMatch(const std::string& matchId) {
    AddOnce(Data().ftueMatchIds, matchId);
    Data().Save();
}

bool FTUESystem::IsFTUEMatch(const MatchData* match) const {
    if (!match || GetTotalRoundCreated() < std::ssize(GetListFTUECategories())) {
        return true;
    }
    return match->ownerId == LocalPlayerId() && Data().CheckInFTUEMatchs(match->id);
}

bool FTUESystem::IsFTUEMatch() const {
    return IsFTUEMatch(MemCached::Get<MatchPtr>(MatchData::CacheKey).get());
}

void FTUESystem::UpdateTotalRound() {
    const auto config = _database->Get<FTUEConfig>();
    FTUEData& data = Data();
    ++data.totalRound;
    if (data.totalRound >= config->unlockExtraTimeAtRoundIndex) {
        AddOnce(data.powerUpUnlocked, EnumName(PowerUpType::TimeBonus));
    }
    if (data.totalRound >= config->unlockExtraAnswerAtRoundIndex &&
        CheckHasShowPowerupUnlockDialog(PowerUpType::TimeBonus)) {
        AddOnce(data.powerUpUnlocked, EnumName(PowerUpType::FreeAnswer));
    }
    data.Save();
}

void FTUESystem::CountCompletedMatch() {
    ++Data().totalRoundComplete;
    Data().Save();
}

bool FTUESystem::CheckHasUnlockPowerup(std::string_view powerupId) const {
    if (powerupId == ItemId::ExtraTime) {
        return Data().IsPowerUpUnlock(EnumName(PowerUpType::TimeBonus));
    }
    return powerupId != ItemId::ExtraAnswer || Data().IsPowerUpUnlock(EnumName(PowerUpType::FreeAnswer));
}

bool FTUESystem::CheckWillShowUnlockPowerupDialog(PowerUpType type) const {
    return Data().IsPowerUpUnlock(EnumName(type)) && !CheckHasShowPowerupUnlockDialog(type);
}

bool FTUESystem::CheckHasShowPowerupUnlockDialog(PowerUpType type) const {
    return Contains(Data().powerUpUnlockedDialogShown, EnumName(type));
}

void FTUESystem::SaveShowPowerupDialog(PowerUpType type) {
    AddOnce(Data().powerUpUnlockedDialogShown, EnumName(type));
    Data().Save();
}

FTUEData& FTUESystem::Data() const {
    return *_gameData->GetProfileData<FTUEData>();
}

} // namespace plinkary
