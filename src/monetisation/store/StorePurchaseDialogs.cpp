/*
 * Shows the outcome of a store purchase through UIManager: a reward dialog for success, and a
 * plain information dialog, with a text that depends on the outcome, for the rest.
 */
#include "monetisation/store/StorePurchaseDialogs.h"

#include "ui/dialogs/StandardInformation.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {
namespace {

// These texts are the store's own, in English.
void ShowInformation(UIManager& ui, std::string message) {
    ui.Show<StandardInformationDialog>(
        StandardInformation{.message = std::move(message), .displayIcon = true, .displayButton = true});
}

} // namespace

namespace StorePurchaseDialogs {

UIBuilderPtr ShowRewards(UIManager& ui, const std::vector<Reward>& rewards) {
    // The builder is returned so that the caller can add to it, as RemoveAdsPurchase does with its
    // hide event.
    return ui.Show<RewardDialog>(RewardDialog::Parameter{.rewards = RewardUiData::Create(rewards)})
        ->SetAnalyticName("RewardDialog");
}

void ShowFailed(UIManager& ui, StoreManager::StoreFailedReason reason) {
    switch (reason) {
    case StoreManager::StoreFailedReason::ProductNotExist:
        ShowInformation(ui, "Purchase Failed! Product Not Exist.");
        break;
    case StoreManager::StoreFailedReason::NoInternet:
        ShowInformation(ui, "Purchase Failed! Connection Error.");
        break;
    // None comes here too: StoreManager reports it for a failure while the device is online.
    default:
        ShowInformation(ui, "Purchase Failed!\nUnknown Error.");
        break;
    }
}

void ShowCancelled(UIManager& ui) {
    ShowInformation(ui, "Purchase Canceled!");
}

} // namespace StorePurchaseDialogs

} // namespace plinkary
