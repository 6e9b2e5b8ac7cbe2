/*
 * Decides when the offer of the play day is shown, and grants it once, as a gift or for a
 * purchase. CheckOfferAvailable applies the show limits, after which the dialog calls
 * TakeFreeOffer, RefuseOffer or Purchase. Store answers come back through the listener methods,
 * and both paths end in ClaimOffer. The claimed ids in OneTimeOfferUserData are the shared record
 * that prevents a second grant. _purchasing holds the store id of the purchase that this system
 * has asked for and not yet heard about.
 */
#include "progression/offers/OneTimeOfferSystem.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/InventoryHelper.h"
#include "core/inventory/ItemTables.h"
#include "core/player/DayCountData.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "foundation/Log.h"
#include "gameserver/Nightloom.h"
#include "monetisation/store/IPurchaseAnalytics.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "progression/offers/IRoundsCompleted.h"
#include "progression/offers/OneTimeOfferDialog.h"
#include "round/statistics/UserStatistic.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/AvatarImages.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

void OneTimeOfferSystem::Start() {
    // Answers to Purchase arrive through this listener, and so do replayed purchases that no
    // dialog is waiting for.
    _purchaseManager->AddListener(this);
}

std::optional<OneTimeOfferItemConfig> OneTimeOfferSystem::Config() const {
    const auto table = _database->Get<OneTimeOfferConfig>();
    if (!table) {
        return std::nullopt;
    }
    return table->GetItemConfig(_gameData->GetProfileData<DayCountData>()->dayPlayed);
}

std::shared_ptr<OneTimeOfferUserData> OneTimeOfferSystem::UserData() const {
    return _gameData->GetProfileData<OneTimeOfferUserData>();
}

void OneTimeOfferSystem::OnMainMenuTrigger() {
    // Menu entries before the first finished round do not count towards firstLaunchInterval.
    if (!_rounds || _rounds->RoundsCompleted() <= 0) {
        return;
    }
    const auto user = UserData();
    user->firstLaunchTriggeredCount += 1;
    user->Save();
}

bool OneTimeOfferSystem::OwnsAnyAvatarItem(const OneTimeOfferItemConfig& offer) const {
    // One matching item is enough to withhold the whole bundle.
    return std::ranges::any_of(offer.offerItems, [](const OneTimeOfferItemData& item) {
        return (AvatarImages::IsImageId(item.itemId) || AvatarFrames::IsFrameId(item.itemId)) &&
               AvatarTable::Contains(item.itemId);
    });
}

// A true result has already counted and saved one show, so ask only when the dialog will follow at
// once.
bool OneTimeOfferSystem::CheckOfferAvailable() {
    // The play time is brought up to date first, because Config picks the offer by the day count.
    _gameData->GetProfileData<DayCountData>()->UpdatePlayTime();
    const std::optional<OneTimeOfferItemConfig> offer = Config();
    if (!offer || OwnsAnyAvatarItem(*offer)) {
        return false;
    }
    const auto user = UserData();
    if (user->IsClaimed(offer->offerEventId)) {
        return false;
    }
    // A change of offer resets the number of shows but keeps LastShownTime. If another offer was
    // shown before and not claimed, the new one therefore waits for durationBetweenShow and not
    // for firstLaunchInterval.
    if (user->currentOfferId != offer->offerEventId) {
        user->popupShowCount = 0;
        user->currentOfferId = offer->offerEventId;
        user->Save();
    }
    const DateTime now = TimeSystem::Now();
    // The first show depends on menu entries alone: with firstLaunchInterval 3, counts 0 to 2 give
    // false and 3 shows the offer. Later shows depend on maxShowCount and on the hours since
    // LastShownTime. With 24 hours and a maximum of 2, a refusal allows one more show a day later,
    // and then no more.
    if (user->LastShownTime == -1) {
        if (user->firstLaunchTriggeredCount < offer->firstLaunchInterval) {
            return false;
        }
        user->LastShownTime = now.Ticks();
    } else {
        if (user->popupShowCount >= offer->maxShowCount) {
            return false;
        }
        if ((now - DateTime::FromTicks(user->LastShownTime)).TotalHours() < offer->durationBetweenShow) {
            return false;
        }
    }
    user->popupShowCount += 1;
    user->Save();
    return true;
}

Routine OneTimeOfferSystem::ShowOneTimeOfferBonus() {
    co_await _uiManager->Show<OneTimeOfferDialog>()->WaitComplete();
}

// An empty result can mean an offer already claimed, a refused save or a bundle without known
// items. Callers that need the outcome therefore ask IsClaimed afterwards.
std::vector<Reward> OneTimeOfferSystem::ClaimOffer(const OneTimeOfferItemConfig& offer) {
    const auto user = UserData();
    if (user->IsClaimed(offer.offerEventId)) {
        return {};
    }
    Grant grant(*_inventory);
    // The user data joins the grant, so that the claim mark and the items stand or fall together.
    // That is why SetClaimOffer must run before grant.Save.
    grant.Touch(user);
    const auto goods = _database->Get<VirtualGoods>();
    std::vector<Reward> rewards;
    for (const OneTimeOfferItemData& data : offer.offerItems) {
        const std::string realId = InventoryHelper::GetRealItemId(data.itemId);
        _inventory->Add(realId, data.quantity);
        if (auto item = goods ? goods->Get(realId) : nullptr) {
            rewards.push_back(Reward::Fixed(std::move(item), data.quantity));
        } else {
            Log::Error("The offer {} names the unknown item {}", offer.offerEventId, realId);
        }
    }
    SetClaimOffer(offer.offerEventId);
    // A refused save leaves the offer open and pays nothing.
    if (!grant.Save()) {
        return {};
    }
    return rewards;
}

void OneTimeOfferSystem::SetClaimOffer(const std::string& offerEventId) {
    const auto user = UserData();
    if (user->IsClaimed(offerEventId)) {
        return;
    }
    user->claimedEventIds.push_back(offerEventId);
    // The counters start afresh for the next offer: with LastShownTime at -1 it has to wait for
    // its own firstLaunchInterval of menu entries.
    user->firstLaunchTriggeredCount = 0;
    user->popupShowCount = 0;
    user->LastShownTime = -1;
    user->Save();
}

bool OneTimeOfferSystem::TakeFreeOffer(const OneTimeOfferItemConfig& offer) {
    // ClaimOffer finishes its work before the coroutine starts, so the check below already sees
    // the result, while the reward dialog may stay open long after this returns.
    StartCoroutine(PresentRewards(ClaimOffer(offer)));
    return UserData()->IsClaimed(offer.offerEventId);
}

void OneTimeOfferSystem::RefuseOffer(const OneTimeOfferItemConfig& offer) {
    // The refusal time must be written before the claim, which sets LastShownTime back to -1. In
    // the other order, a claimed gift would leave a time behind and the next offer would skip its
    // firstLaunchInterval.
    SetDenyOffer();
    // A gift is given once: closing it takes it too, without the reward dialog.
    if (offer.IsFree()) {
        ClaimOffer(offer);
    }
}

void OneTimeOfferSystem::SetDenyOffer() {
    const auto user = UserData();
    user->LastShownTime = TimeSystem::Now().Ticks();
    user->Save();
}

bool OneTimeOfferSystem::Purchase(const OneTimeOfferItemConfig& offer) {
    // A second call during a running purchase reports it as under way and does not ask the store
    // again.
    if (_purchasing) {
        return true;
    }
    const auto product = _purchaseManager->GetProductWithId(offer.productId);
    if (!_purchaseManager->IsInitialized() || !product || product->GetProductId().empty()) {
        Log::Error("The offer {} cannot be bought now: product {}", offer.offerEventId, offer.productId);
        return false;
    }
    // Set before the request, so that an answer that comes during the call is already recognised.
    // It holds the product's GetProductId and not the offer's productId, because the answers are
    // compared by the former.
    _purchasing = product->GetProductId();
    _purchaseManager->PurchaseProductWithId(product);
    return true;
}

std::optional<OneTimeOfferItemConfig> OneTimeOfferSystem::FindOfferByStoreId(const std::string& storeProductId) const {
    const auto table = _database->Get<OneTimeOfferConfig>();
    if (!table || storeProductId.empty()) {
        return std::nullopt;
    }
    // The whole table is searched and not just today's offer, since a purchase may be delivered on
    // a later play day, when Config returns another offer.
    for (const OneTimeOfferItemConfig& offer : table->configs) {
        const auto product = offer.IsFree() ? nullptr : _purchaseManager->GetProductWithId(offer.productId);
        if (product && product->GetProductId() == storeProductId) {
            return offer;
        }
    }
    return std::nullopt;
}

void OneTimeOfferSystem::OnPurchaseSuccess(const PurchasedProduct& product) {
    const std::optional<OneTimeOfferItemConfig> offer = FindOfferByStoreId(product.productId);
    // Purchases of products that belong to no offer also arrive here and are left alone.
    if (!offer) {
        return;
    }
    const bool asked = _purchasing == product.productId;
    // Cleared before any signal goes out, so that a listener can start a new purchase at once.
    if (asked) {
        _purchasing.reset();
    }
    // A replay of what the store says the player owns buys nothing new.
    const bool fresh = !product.replayed && !UserData()->IsClaimed(offer->offerEventId);
    std::vector<Reward> rewards = ClaimOffer(*offer);
    if (!UserData()->IsClaimed(offer->offerEventId)) {
        // The disk refused the grant: the store keeps the purchase and delivers it again at the next start.
        _purchaseManager->HoldConfirmation(product);
        _purchaseManager->GrantFailed(product);
        if (asked) {
            onPurchaseEnded.Emit(false);
        }
        return;
    }
    if (fresh) {
        Report(*offer, product);
        StartCoroutine(PresentRewards(std::move(rewards)));
    }
    if (asked) {
        onPurchaseEnded.Emit(true);
    }
}

void OneTimeOfferSystem::OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) {
    // Failures of other products are ignored, so they cannot end the wait for this one.
    if (!_purchasing || *_purchasing != product.productId) {
        return;
    }
    Log::Info("The offer's purchase failed: {}", EnumName(reason));
    _purchasing.reset();
    onPurchaseEnded.Emit(false);
}

void OneTimeOfferSystem::Report(const OneTimeOfferItemConfig& offer, const PurchasedProduct& purchase) const {
    const auto product = _purchaseManager->GetProductWithId(offer.productId);
    // A product that is no longer found is counted with a price of 0, and the purchase itself is
    // still recorded.
    const float priceUSD = product ? product->defaultPrice : 0;
    _gameData->GetProfileData<UserStatistic>()->IncreaseTotalPurchased(purchase.productId, priceUSD);
    if (_analytics) {
        _analytics->LogPurchaseEvent(offer.productId, purchase.metaData ? purchase.metaData->localizedPrice : 0,
                                     priceUSD, purchase.metaData ? purchase.metaData->isoCurrencyCode : "",
                                     Nightloom::Instance().UserID(), true, false);
    }
}

// The rewards are taken by value, because the coroutine outlives the caller's list while it waits
// for the dialog. An empty list opens no dialog, which covers offers already claimed and refused
// saves.
Routine OneTimeOfferSystem::PresentRewards(std::vector<Reward> rewards) {
    if (rewards.empty()) {
        co_return;
    }
    co_await _uiManager->Show<RewardDialog>(RewardUiData::Create(rewards))
        ->SetAnalyticName("RewardDialog")
        ->WaitComplete();
}

} // namespace plinkary
