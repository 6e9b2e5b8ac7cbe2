/*
 * Buys the ad removal item through StoreManager and shows a dialog for each outcome. Only success
 * reaches onBought; a failure or a cancellation ends with its dialog.
 */
#include "monetisation/store/RemoveAdsPurchase.h"

#include "monetisation/store/StorePurchaseDialogs.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void RemoveAdsPurchase::Purchase(Callback<> onBought) {
    // The buyer's callback waits until the reward dialog hides, though the goods were granted
    // before it opened.
    const auto onSuccess = [this, onBought](const StoreManager::ItemPtr&, const std::vector<Reward>& rewards) {
        StorePurchaseDialogs::ShowRewards(*_uiManager, rewards)->AddEventOnHide({this, [onBought](const Param&) {
                                                                                     onBought();
                                                                                 }});
    };
    const auto onFail = [this](const StoreManager::ItemPtr&, StoreManager::StoreFailedReason reason) {
        StorePurchaseDialogs::ShowFailed(*_uiManager, reason);
    };
    // A null item needs no check here: PurchaseStoreItem answers it through onFail with
    // ProductNotExist.
    _storeManager->PurchaseStoreItem(_storeManager->GetStoreItem(StoreManager::REMOVE_ADS_KEY),
                                     {.onPurchaseSuccess = {this, onSuccess},
                                      .onPurchaseFail = {this, onFail},
                                      .onPurchaseCancelled = {this, [this](const StoreManager::ItemPtr&) {
                                                                  StorePurchaseDialogs::ShowCancelled(*_uiManager);
                                                              }}});
}

} // namespace plinkary
