/*
 * Holds the rules of the free coins offer and carries it from tap to reward. OnClick checks the
 * connection, asks the ad warning and shows the ad; RewardAdsCallBack then pays the configured
 * bundle through the exchange and marks the time of collection. That time plus the cool-down
 * decides IsResting, which the button polls. Settings are looked up on each call, so they follow
 * the days played.
 */
#include "menus/bonus/FreeCoinsOffer.h"

#include "backend/connectivity/ConnectionVerifier.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/BonusConfig.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/inventory/GameItem.h"
#include "core/inventory/InventoryHelper.h"
#include "core/player/DayCountData.h"
#include "core/player/UserBonus.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "menus/bonus/MenuRewardEntry.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

std::shared_ptr<FreeCoins> FreeCoinsOffer::Settings() const {
    const int daysPlayed = _gameData->GetProfileData<DayCountData>()->dayPlayed;
    return _gameDatabase->Get<BonusConfig>()->GetFreeCoins(daysPlayed);
}

TimeSpan FreeCoinsOffer::CoolDown() const {
    const auto settings = Settings();
    return settings ? settings->GetTimeSpan() : TimeSpan::Zero();
}

DateTime FreeCoinsOffer::NextCollect() const {
    // A collection at 10:00 with a cool-down of 4 hours gives 14:00. Without settings the
    // cool-down is zero and the result is the last collection itself.
    return _gameData->GetProfileData<UserBonus>()->freeCoins.lastCollect + CoolDown();
}

bool FreeCoinsOffer::IsResting() const {
    return NextCollect() > TimeSystem::Now();
}

std::string FreeCoinsOffer::Placement() const {
    // Falls back to a fixed placement, so IsAdReady and OnClick have a name to pass even without
    // settings.
    const auto settings = Settings();
    return settings ? settings->rewardAdPlacement : std::string("free_coin");
}

std::optional<FreeCoinsOffer::RewardInfo> FreeCoinsOffer::GetInfoReward(bool interactable) const {
    const auto settings = Settings();
    const auto bundle = settings ? _gameDatabase->Get<ExchangeBundleConfig>()->GetBunlde(settings->bundleId) : nullptr;
    // Every level is checked before the next is opened, since front() on an empty vector is
    // undefined: the bundle, its list of reward groups, the first group, and that group's own
    // rewards.
    if (!bundle || bundle->output.rewards.empty() || !bundle->output.rewards.front() ||
        bundle->output.rewards.front()->rewards.empty()) {
        return std::nullopt;
    }
    const Reward& reward = bundle->output.rewards.front()->rewards.front();
    const std::string itemId = reward.yieldItem ? InventoryHelper::GetRealItemId(reward.yieldItem->id) : "";
    RewardInfo info{.amount = reward.GetQuantity()};
    // An item that matches none of these ids, or a reward without an item, keeps the default icon
    // "coin". Coins alone have a second picture, "coin2", for a button that can't be tapped.
    if (itemId == "currency") {
        info.icon = interactable ? "coin" : "coin2";
    } else if (itemId == "star") {
        info.icon = "star";
    } else if (itemId == "extra_time") {
        info.icon = "time";
    } else if (itemId == "extra_answer") {
        info.icon = "answer";
    }
    return info;
}

// Two icons have pictures under longer names; the others map straight across, so "coin2" becomes
// "items/coin2".
std::string FreeCoinsOffer::PictureOf(const RewardInfo& info) {
    if (info.icon == "time") {
        return "items/extra_time";
    }
    if (info.icon == "answer") {
        return "items/extra_answer";
    }
    return "items/" + info.icon;
}

bool FreeCoinsOffer::IsAdReady() const {
    return _advertisement->IsRewardedAdsReady(Placement());
}

void FreeCoinsOffer::OnClick(bool interactable) {
    if (!ConnectionVerifier::IsConnected()) {
        UIManagerExtension::ShowBuiltInDialog(*_uiManager,
                                              {.title = "Error",
                                               .message = "Please check your internet connection and try again",
                                               .displayIcon = true,
                                               .displayButton = true});
        return;
    }
    // With no reward to describe, the warning is still asked, with an amount of 0 and the icon
    // "coin".
    const RewardInfo info = GetInfoReward(interactable).value_or(RewardInfo());
    const std::string placement = Placement();
    // The placement is captured by value, so the ad shown is for the placement the warning was
    // asked about, even if the settings change while the player decides.
    const auto onAnswer = [this, placement](const RewardAdWarningResult& result) {
        if (result.showRewardedAd) {
            _advertisement->ShowRewardedAds(placement, {this, &FreeCoinsOffer::RewardAdsCallBack});
        }
    };
    _rewardedAdWaringSystem->CheckShowRewardedAdWarning(
        {.PlacementId = placement, .Amount = info.amount, .Icon = info.icon, .ActionHide = {this, onAnswer}});
}

// The ad was watched, so the rest starts even if the exchange fails.
void FreeCoinsOffer::RewardAdsCallBack(bool success, const std::string& /*item*/, int /*quantity*/) {
    const auto settings = Settings();
    if (!success || !settings) {
        return;
    }
    const TimeSpan coolDown = settings->GetTimeSpan();
    // The ad's timer starts with the coins, and starts with them too when a restart pays coins held for the disk.
    const auto timer = RecordMark::Make(_gameData->GetProfileData<UserBonus>(),
                                        [](UserBonus& bonus) { bonus.freeCoins.lastCollect = TimeSystem::Now(); });
    _exchangeManager->Process(
        _gameDatabase->Get<ExchangeBundleConfig>()->GetBunlde(settings->bundleId),
        {this, [this, coolDown](const ExchangeOutputData& output) { ProcessShowRewardDialog(output, coolDown); }},
        [](int, const std::string& message) { Log::Error("Exchange error : {}", message); }, {"daily_reward"}, true,
        WhenUnsaved::Hold, {timer});
}

// When the exchange has nothing to show, no dialog opens; MenuRewardEntry has logged it by then.
void FreeCoinsOffer::ProcessShowRewardDialog(const ExchangeOutputData& output, TimeSpan coolDown) {
    if (const auto entry = MenuRewardEntry(output, *_localizeSystem, coolDown)) {
        _uiManager->Show<RewardDialog>(*entry)->SetAnalyticName("RewardDialog");
    }
}

} // namespace plinkary
