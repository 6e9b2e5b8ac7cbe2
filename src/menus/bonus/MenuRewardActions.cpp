/*
 * Pays a bundle named by the caller, either at once or after a rewarded ad. Both routes meet in
 * Pay, which runs the exchange and sends its output to ProcessShowRewardDialog. No time of
 * collection is recorded here, unlike in FreeCoinsOffer.
 */
#include "menus/bonus/MenuRewardActions.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "menus/bonus/MenuRewardEntry.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

namespace {

// 86,400 seconds less one, or 23:59:59. The dialog gets this fixed value each time; it isn't
// measured from an earlier reward.
constexpr TimeSpan nextReward = TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1);

} // namespace

void MenuRewardActions::OnButtonBonus(const std::string& bonusBundleId) {
    Pay(bonusBundleId, "bonus_reward");
}

void MenuRewardActions::OnButtonFreeCoin(const std::string& bundleId) {
    if (_advertisement->IsRewardedAdsReady(placement)) {
        // The bundle id is captured by value because the answer may come after the caller's string
        // is gone. If the player declines the ad, nothing is paid and no message appears.
        const auto onAnswer = [this, bundleId](const RewardAdWarningResult& result) {
            if (result.showRewardedAd) {
                OnShowAdsAction(bundleId);
            }
        };
        _rewardedAdWaringSystem->CheckShowRewardedAdWarning({.PlacementId = placement, .ActionHide = {this, onAnswer}});
    } else {
        showNoAdAvailable();
    }
    // Tracked for the tap itself, whether or not an ad was ready.
    _gameEvent->Track(GameEvent::Button::Menu_Free_Coin);
}

void MenuRewardActions::OnShowAdsAction(const std::string& bundleId) {
    // The payment waits for the ad's result. An ad that ends without success gives the same
    // message as having none ready, and its item and quantity are ignored in favour of the bundle.
    _advertisement->ShowRewardedAds(placement, {this, [this, bundleId](bool success, const std::string&, int) {
                                                    if (success) {
                                                        Pay(bundleId, "daily_reward");
                                                    } else {
                                                        showNoAdAvailable();
                                                    }
                                                }});
}

void MenuRewardActions::showNoAdAvailable() {
    UIManagerExtension::ShowBuiltInDialog(*_uiManager,
                                          {.message = "No ads available", .displayIcon = true, .displayButton = true});
}

// The source is the one thing that tells the two routes apart in the exchange: "bonus_reward" for
// a direct payment, "daily_reward" for one earned by an ad.
void MenuRewardActions::Pay(const std::string& bundleId, const std::string& source) {
    _exchangeManager->Process(_database->Get<ExchangeBundleConfig>()->GetBunlde(bundleId),
                              {this, &MenuRewardActions::ProcessShowRewardDialog},
                              [](int, const std::string& message) { Log::Error("Exchange error : {}", message); },
                              {source});
}

void MenuRewardActions::ProcessShowRewardDialog(const ExchangeOutputData& outputData) {
    if (const auto entry = MenuRewardEntry(outputData, *_localization, nextReward)) {
        _uiManager->Show<RewardDialog>(*entry)->SetAnalyticName("RewardDialog");
    }
}

} // namespace plinkary
