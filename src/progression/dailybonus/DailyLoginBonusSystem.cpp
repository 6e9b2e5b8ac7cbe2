/*
 * Works out what today owes on two tracks, holds it as two reward lists and pays each list into
 * the inventory. An empty list means nothing is due, which is how a claim on the screen and the
 * payment after it closes keep from paying the same day twice. The flags in the user data carry
 * that fact across restarts. Only `CheckContinuousLoginDay`, which `Initialize` runs, fills the
 * lists, so it has to come before the questions and payments.
 */
#include "progression/dailybonus/DailyLoginBonusSystem.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "core/player/DayCountData.h"
#include "core/saves/GameData.h"
#include "foundation/Log.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

class DailyLoginBonus;

void DailyLoginBonusSystem::Initialize() {
    _gameData->GetProfileData<DayCountData>()->UpdatePlayTime();
    CheckContinuousLoginDay();
}

void DailyLoginBonusSystem::CheckContinuousLoginDay() {
    // The streak moves first: this clears the flags of an earlier date and sets the day that both
    // checks below read.
    UserData()->UpdateContinuousLoginDay();
    CheckShouldReceiveMileStoneReward();
    CheckShouldReceiveDailyReward();
}

std::shared_ptr<DailyLoginBonusConfig> DailyLoginBonusSystem::Config() const {
    return _database->Get<DailyLoginBonusConfig>();
}

std::shared_ptr<DailyLoginBonusUserData> DailyLoginBonusSystem::UserData() const {
    return _gameData->GetProfileData<DailyLoginBonusUserData>();
}

void DailyLoginBonusSystem::CheckShouldReceiveMileStoneReward() {
    const auto user = UserData();
    const auto config = Config();
    // A paid day leaves the list as it stands, which is empty on a new service, so a restart on
    // the same day owes nothing.
    if (user->hasReceivedMileStoneRewardToday || !config) {
        return;
    }
    const auto* const milestone = config->GetMilestoneConfig(user->currentMileStoneIndex);
    if (!milestone) {
        Log::Error("The daily login bonus has no milestone cycle");
        return;
    }
    // The copy outlives the shared table and gives `CollectMilestoneReward` the length of the very
    // cycle that the rewards came from.
    _currentMilestoneConfig = *milestone;
    _mileStoneRewardInfos = milestone->ShouldReceiveReward(user->GetCorrectMileStoneLoginTriggerDay(*config));
}

void DailyLoginBonusSystem::CheckShouldReceiveDailyReward() {
    const auto user = UserData();
    const auto config = Config();
    if (user->hasReceivedDailyRewardToday || !config) {
        return;
    }
    _dailyRewardInfos = config->dailyConfig.ShouldReceiveReward(user->GetCorrectDailyLoginTriggerDay(*config));
}

Routine DailyLoginBonusSystem::ShowDailyLoginBonus() {
    if (!ShouldShowDailyLoginBonus()) {
        co_return;
    }
    co_await _uiManager->Show<DailyLoginBonus>()->WaitComplete();
    // Claims made on the screen have emptied their lists by now, so only the rest is paid. Each
    // track is awaited, so the milestone dialogs finish before the daily ones start.
    if (ShouldReceiveMilestoneReward()) {
        co_await CollectMilestoneReward();
    }
    if (ShouldReceiveDailyReward()) {
        co_await CollectDailyReward();
    }
}

// Both tracks mark the day paid and save before any dialog shows, so that neither a second tap nor a game killed
// during the dialogs pays twice.
Routine DailyLoginBonusSystem::CollectMilestoneReward() {
    if (_mileStoneRewardInfos.empty()) {
        co_return;
    }
    const auto user = UserData();
    Grant grant(*_inventory);
    grant.Touch(user);
    std::vector<Reward> rewards = AddRewardIntoUserInventory(_mileStoneRewardInfos);
    // Set before the save, so that the flag goes to disk along with the items.
    user->hasReceivedMileStoneRewardToday = true;
    const int cycleLength = _currentMilestoneConfig ? _currentMilestoneConfig->maxContinuousLoginDays : 0;
    // The last day of a cycle moves on to the next one: with a length of 30, streak day 30 divides
    // evenly and raises the index, while day 29 does not.
    if (cycleLength > 0 && user->CorrectContinuousLoginDay() % cycleLength == 0) {
        user->currentMileStoneIndex += 1;
    }
    // A refused save leaves the day due, to be paid at the next visit of the menu.
    if (!grant.Save()) {
        co_return;
    }
    _mileStoneRewardInfos.clear();
    co_await ShowRewardDialogs(std::move(rewards));
}

Routine DailyLoginBonusSystem::CollectDailyReward() {
    if (_dailyRewardInfos.empty()) {
        co_return;
    }
    const auto user = UserData();
    Grant grant(*_inventory);
    grant.Touch(user);
    std::vector<Reward> rewards = AddRewardIntoUserInventory(_dailyRewardInfos);
    user->hasReceivedDailyRewardToday = true;
    if (!grant.Save()) {
        co_return;
    }
    // Emptied before the first dialog is awaited, as the tapped cell asks
    // `ShouldReceiveDailyReward` as soon as its claim call returns.
    _dailyRewardInfos.clear();
    co_await ShowRewardDialogs(std::move(rewards));
}

// The returned list holds only what was added, so the dialogs never show an item that the
// catalogue lacks.
std::vector<Reward> DailyLoginBonusSystem::AddRewardIntoUserInventory(const RewardInfos& rewardInfos) {
    std::vector<Reward> rewards;
    for (const DailyLoginBonusConfig::RewardInfo& info : rewardInfos) {
        if (std::optional<Reward> reward = GetRealReward(info)) {
            // Adding comes before the move below, after which `reward` can no longer be relied on
            // for its item.
            _inventory->Add(reward->yieldItem, info.quantity);
            rewards.push_back(std::move(*reward));
        }
    }
    return rewards;
}

std::optional<Reward> DailyLoginBonusSystem::GetRealReward(const DailyLoginBonusConfig::RewardInfo& info) const {
    const auto goods = _database->Get<VirtualGoods>();
    auto item = goods ? goods->Get(info.id) : nullptr;
    if (!item) {
        Log::Error("The daily login bonus names the unknown item {}", info.id);
        return std::nullopt;
    }
    return Reward::Fixed(std::move(item), info.quantity);
}

Routine DailyLoginBonusSystem::ShowRewardDialogs(std::vector<Reward> rewards) {
    for (const Reward& reward : rewards) {
        co_await _uiManager->Show<RewardDialog>(RewardUiData::Create(reward))
            ->SetAnalyticName("RewardDialog")
            ->WaitComplete();
    }
}

} // namespace plinkary
