/*
 * Carries out the buttons of the currency prompt: a rewarded ad, a store purchase, the store tab
 * or a link. `Setup` keeps the data handed to a job, and `Execute` acts on it. The ad and the
 * purchase go on in callbacks, so those jobs call `Finish` where their last step ends and not at
 * the foot of `Execute`. The request they carry holds the callbacks through which the requester
 * learns the outcome.
 */
#include "progression/nec/NECActions.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/exchange/Reward.h"
#include "core/inventory/ItemTables.h"
#include "engine/device/Device.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "monetisation/store/StorePurchaseDialogs.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {
namespace {

constexpr char necPlacement[] = "nec";
// The names under which a button's data holds its values; they have to change together with that
// data.
constexpr char rewardType[] = "rewardType";
constexpr char quantityKey[] = "quantity";
constexpr char storeIdKey[] = "storeId";

} // namespace

std::string ItemOfRewardType(std::string_view type) {
    if (type == "coin") {
        return ItemId::Coins;
    }
    if (type == "star") {
        return ItemId::Star;
    }
    // An unknown type gets an empty id and no default currency, which leaves the caller to turn it
    // down.
    return {};
}

void NECActionJob::Setup(const Param& data) {
    if (const auto* const actionData = data.As<NECActionData>()) {
        _necData = *actionData;
    } else {
        // Clearing matters when a job is set up again: the data of an earlier button must not be
        // acted on.
        _necData.reset();
    }
}

// Watching an ad

void NECWatchAdsJob::Execute() {
    // Readiness is checked before the warning, so that the player is not warned of an ad that
    // cannot come.
    if (!_necData || !_advertisement || !_advertisement->IsRewardedAdsReady("")) {
        Finish();
        return;
    }
    _rewardedAdWaringSystem->CheckShowRewardedAdWarning(
        {.PlacementId = necPlacement, .ActionHide = {this, &NECWatchAdsJob::OnWarningHidden}});
}

void NECWatchAdsJob::OnWarningHidden(const RewardAdWarningResult& result) {
    // Without a go-ahead from the warning the job ends, and the request is told nothing.
    if (!result.showRewardedAd) {
        Finish();
        return;
    }
    _advertisement->ShowRewardedAds("",
                                    {this, [this](bool success, const std::string&, int) { OnAdFinished(success); }});
}

void NECWatchAdsJob::OnAdFinished(bool success) {
    // `_necData` needs no check here: this is reached by way of `Execute`, which ends early
    // without it.
    const NECButtonInfo& button = _necData->buttonInfo;
    const auto quantity = button.IntegerData(quantityKey);
    if (!success || !button.HasData(rewardType) || !quantity) {
        Finish();
        return;
    }
    const std::string itemId = ItemOfRewardType(button.TextData(rewardType));
    const auto item = _database->Get<VirtualGoods>()->Get(itemId);
    // A copy, because the callbacks below run later and capture it by value, and so do not lean on
    // `_necData`.
    const NECDialogData request = _necData->necData;
    if (!item) {
        // Nothing was granted, so the requester must not go on as if it had been paid.
        Log::Error("The currency prompt cannot grant the reward type \"{}\"", button.TextData(rewardType));
        request.OnClose();
        request.OnSkipped();
        Finish();
        return;
    }
    // The ad was watched: an exchange pays it, and it is shown, once the disk has it, across a restart too.
    const Reward reward = Reward::Fixed(item, static_cast<int>(*quantity));
    // Runs once the exchange has gone through. The requester hears of it only when the reward
    // dialog hides, so it goes on after the player has seen the reward, and `Finish` comes last.
    const auto paid = [this, reward, request](const ExchangeOutputData&) {
        _uiManager->Show<RewardDialog>(RewardDialog::Parameter{.rewards = RewardUiData::Create(std::vector{reward})})
            ->SetAnalyticName("RewardDialog")
            ->AddEventOnHide({this, [this, request](const Param&) {
                                  request.OnClose();
                                  request.OnPassed();
                                  Finish();
                              }});
    };
    // A refused exchange shows no reward dialog: the request is closed and ends as skipped, just
    // as for an unknown item.
    const auto failed = [this, request](int, const std::string& message) {
        Log::Error("The currency prompt's reward was not granted: {}", message);
        request.OnClose();
        request.OnSkipped();
        Finish();
    };
    _exchangeManager->Process(ExchangeInfo::Gift(_database->Get<ExchangeTypes>()->Get("Free"), {reward}), {this, paid},
                              {this, failed});
}

// Buying a store item

void NECPurchaseStoreItem::Execute() {
    if (!_necData || !_necData->buttonInfo.HasData(storeIdKey)) {
        Finish();
        return;
    }
    const auto item = _database->Get<StoreItems>()->GetStoreItem(_necData->buttonInfo.TextData(storeIdKey));
    // An id that the store table lacks ends the job before any purchase starts.
    if (!item) {
        Finish();
        return;
    }
    const NECDialogData request = _necData->necData;
    const auto onSuccess = [this, request](const StoreManager::ItemPtr&, const std::vector<Reward>& rewards) {
        StorePurchaseDialogs::ShowRewards(*_uiManager, rewards);
        request.OnSkipped();
        request.OnClose();
        Finish();
    };
    // A failure, like a cancelled purchase, shows its own dialog and finishes the job without
    // calling anything on the request.
    const auto onFail = [this](const StoreManager::ItemPtr&, StoreManager::StoreFailedReason reason) {
        StorePurchaseDialogs::ShowFailed(*_uiManager, reason);
        Finish();
    };
    const auto onCancel = [this](const StoreManager::ItemPtr&) {
        StorePurchaseDialogs::ShowCancelled(*_uiManager);
        Finish();
    };
    _storeManager->PurchaseStoreItem(item, {.onPurchaseSuccess = {this, onSuccess},
                                            .onPurchaseFail = {this, onFail},
                                            .onPurchaseCancelled = {this, onCancel}});
}

// Opening things

void OpenStoreJob::Execute() {
    // The store is a tab: without a navigation bar on screen there is nowhere to open it.
    if (const auto bars = _uiManager->FindPresentAs<INavigationListener>(); !bars.empty()) {
        bars.front()->OpenUi("Game.StoreScreen");
    }
}

void OpenUrlJob::Execute() {
    // A button without a link opens nothing, and the job still finishes.
    if (_necData && _necData->buttonInfo.HasData(KEY_ANDROID_URL)) {
        Device::Get().OpenUrl(_necData->buttonInfo.TextData(KEY_ANDROID_URL));
    }
    Finish();
}

} // namespace plinkary
