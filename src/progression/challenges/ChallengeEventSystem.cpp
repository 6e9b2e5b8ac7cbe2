/*
 * Counts the player's answers towards the available challenge events and pays out the objectives
 * they reach. Init hands the profile's challenge data and the event table to the adapter, at the
 * start and again once the database has been overridden. SubmitAnswer adds progress under each
 * event's id; ClaimAvailableReward compares that progress with cumulative thresholds, adds the
 * items to the inventory and marks the objectives as claimed. What is paid comes from
 * GetRealReward and may differ from the reward that the event names.
 */
#include "progression/challenges/ChallengeEventSystem.h"

#include "TranslationKeys/ChallengeEvent.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "foundation/Log.h"
#include "progression/challenges/IChallengeAnalytics.h"
#include "round/judging/AnswerViewModel.h"
#include "ui/avatars/AvatarFrames.h"

namespace plinkary {
namespace {

constexpr char replacementTier[] = "Coins_1";
constexpr Seconds quickAnswer{3};

// Objectives are numbered from 1; a number other than 1 or 2 gets the third reward.
const std::string& RewardIdOf(const ChallengeEventConfig& event, int objective) {
    return objective == 1 ? event.Objective1Reward : objective == 2 ? event.Objective2Reward : event.Objective3Reward;
}

bool Counts(const ChallengeEventConfig& event, const AnswerViewModel& answer, Seconds time) {
    switch (event.Type) {
    case ChallengeEventType::GoodAnswer:
        return true;
    case ChallengeEventType::RareAnswer:
        return answer.rarity >= 1;
    case ChallengeEventType::Quick:
        // A negative time does not count, and the limit itself is excluded: 2.9 s is quick and 3 s
        // is not.
        return time >= Seconds{0} && time < quickAnswer;
    case ChallengeEventType::Letter:
        // The comparison is exact, so upper and lower case differ, and an empty letter matches
        // every answer.
        return answer.answer.starts_with(event.SpecificLetter);
    }
    return false;
}

} // namespace

void ChallengeEventSystem::Start() {
    if (_overrider) {
        // Connected before the first Init, so that an override finishing later sets the adapter up
        // again with the new table.
        _overrider->OnOverrideDatabaseFinish.Connect(this, &ChallengeEventSystem::OnManifestOverrided);
    }
    Init();
}

void ChallengeEventSystem::Init() {
    _adapter.Initialize(*UserData(), Config());
}

void ChallengeEventSystem::OnManifestOverrided() {
    // Init dereferences the profile's data, so an override that finishes before the profile has
    // been loaded is passed over here.
    if (_gameData->IsProfileDataLoaded()) {
        Init();
    }
}

std::shared_ptr<ChallengeEvents> ChallengeEventSystem::Config() const {
    return _database->Get<ChallengeEvents>();
}

std::shared_ptr<ChallengeEventUserData> ChallengeEventSystem::UserData() const {
    return _gameData->GetProfileData<ChallengeEventUserData>();
}

ChallengeEventData ChallengeEventSystem::GetUserData(const ChallengeEventConfig& event) const {
    return UserData()->Get(event.id);
}

void ChallengeEventSystem::SubmitAnswer(const AnswerViewModel& answer, Seconds time) {
    if (!Config()) {
        return;
    }
    const auto user = UserData();
    bool added = false;
    // One answer may advance several events, since each is tested on its own.
    for (const ChallengeEventConfig& event : GetAvailableEventConfigs()) {
        if (Counts(event, answer, time)) {
            user->AddProgress(event.id);
            added = true;
        }
    }
    // At every answer, so from a copy on the store's thread, as the round's backup is: a game killed mid-round keeps
    // the points of the answers that its backup keeps.
    if (added) {
        _gameData->SaveProfileDataInBackground(*user);
    }
}

// The points needed in all, as objectives build on each other. Sizes of 10, 20 and 30 give
// thresholds of 10, 30 and 60, so a progress of 35 reaches the first two.
int ChallengeEventSystem::Threshold(const ChallengeEventConfig& event, int objective) {
    return event.Objective1 + (objective >= 2 ? event.Objective2 : 0) + (objective >= 3 ? event.Objective3 : 0);
}

std::vector<Reward> ChallengeEventSystem::ClaimAvailableReward() {
    std::vector<Reward> granted;
    const auto user = UserData();
    Grant grant(*_inventory);
    grant.Touch(user);
    // Analytics entries wait here until the save has succeeded, so that a refused claim is not
    // reported.
    std::vector<std::pair<std::string, std::string>> collected;
    for (const ChallengeEventConfig& event : GetAvailableEventConfigs()) {
        for (int objective = 1; objective <= 3; ++objective) {
            const ChallengeEventData& record = user->Get(event.id);
            // An objective that is unmet or already claimed is skipped by itself and does not end
            // the loop. One call can thus pay several objectives, and can pay the third when the
            // first two were claimed before.
            if (record.Progress < Threshold(event, objective) || record.IsClaimed(objective)) {
                continue;
            }
            const std::optional<Reward> reward = GetRealReward(event, objective);
            // Skipped without a mark, so the objective stays due and a later claim can pay it once
            // the tables name an item.
            if (!reward || !reward->yieldItem) {
                Log::Error("The challenge {} has no reward for objective {}", event.id, objective);
                continue;
            }
            _inventory->Add(reward->yieldItem, reward->GetQuantity());
            // Marked together with the item it pays for, so that the next claim does not pay the
            // objective again.
            user->MarkClaimedReward(event.id, objective);
            collected.emplace_back("Objective_" + std::to_string(objective) + "_Collected", EnumName(event.Type));
            granted.push_back(*reward);
        }
    }
    // A refused save leaves every objective due.
    if (granted.empty() || !grant.Save()) {
        return {};
    }
    for (const auto& [name, mode] : collected) {
        if (_analytics) {
            _analytics->LogEvent(name, "Game_Mode", mode);
        }
    }
    return granted;
}

// Takes only the first reward, even if the tier lists more. A missing table and a tier without
// rewards both give nothing.
std::optional<Reward> ChallengeEventSystem::FirstRewardOfTier(const std::string& tierId) const {
    const auto tiers = _database->Get<RewardInfos>();
    const auto rewards = tiers ? tiers->GetRewards(tierId) : std::vector<Reward>();
    if (rewards.empty()) {
        return std::nullopt;
    }
    return rewards.front();
}

std::optional<Reward> ChallengeEventSystem::GetReward(const ChallengeEventConfig& event, int objective) const {
    return FirstRewardOfTier(RewardIdOf(event, objective));
}

std::optional<Reward> ChallengeEventSystem::GetRealReward(const ChallengeEventConfig& event, int objective) const {
    std::optional<Reward> reward = GetReward(event, objective);
    // The order matters: the reward and its item are checked before their fields are read. A
    // missing reward goes back as it is, for the caller to report, and so does an item that is not
    // limited or not yet owned.
    if (!reward || !reward->yieldItem || !reward->yieldItem->isLimited || !_inventory->HasItem(reward->yieldItem->id)) {
        return reward;
    }
    const auto frames = _database->Get<AvatarFrames>();
    // An owned limited item is still paid when it is an evolvable frame on the third objective.
    // The same frame on objective 1 or 2, or without the frames table, is replaced by the first
    // reward of Coins_1.
    if (objective == 3 && frames && frames->IsEvolableFrameId(reward->yieldItem->id)) {
        return reward;
    }
    return FirstRewardOfTier(replacementTier);
}

// Searches only the events available now. The inventory plays no part, so an item that
// GetRealReward would replace is not left out on that account.
bool ChallengeEventSystem::ContainsReward(std::string_view rewardId) const {
    return std::ranges::any_of(GetAvailableEventConfigs(), [rewardId](const ChallengeEventConfig& event) {
        return event.ContainsReward(rewardId);
    });
}

std::string ChallengeEventSystem::GetLocalizedName(const ChallengeEventConfig& event) const {
    using namespace TranslationKeys;
    switch (event.Type) {
    case ChallengeEventType::GoodAnswer:
        return _localization->GetString(ChallengeEvent::nameGoodAnswer);
    case ChallengeEventType::RareAnswer:
        return _localization->GetString(ChallengeEvent::nameRareAnswer);
    case ChallengeEventType::Quick:
        return _localization->GetString(ChallengeEvent::nameQuick);
    case ChallengeEventType::Letter:
        // The only name that takes an argument: the event's letter is passed along for the text.
        return _localization->GetString(ChallengeEvent::nameLetter, event.SpecificLetter);
    }
    // Reached only by a value outside the enumerators, which has no text to show.
    throw std::out_of_range("Unknown challenge event type");
}

std::string ChallengeEventSystem::GetAnnouncementLocalizedName(const ChallengeEventConfig& event) const {
    using namespace TranslationKeys;
    switch (event.Type) {
    case ChallengeEventType::GoodAnswer:
        return _localization->GetString(ChallengeEvent::nameGoodAnswerAnnouncement);
    case ChallengeEventType::RareAnswer:
        return _localization->GetString(ChallengeEvent::nameRareAnswerAnnouncement);
    case ChallengeEventType::Quick:
        return _localization->GetString(ChallengeEvent::nameQuickAnnouncement);
    case ChallengeEventType::Letter:
        // Unlike the plain name, the announcement is fetched without the letter.
        return _localization->GetString(ChallengeEvent::nameLetterAnnouncement);
    }
    throw std::out_of_range("Unknown challenge event type");
}

} // namespace plinkary
