/*
 * Turns a button's configuration into its label. Create maps the configured name to a visualiser,
 * and its getTitle hands the numbers to the localised text as arguments. NECButtonItem::Setup
 * makes one for each button and drops it once the label is written.
 */
#include "progression/nec/NECVisualize.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeInfo.h"
#include "monetisation/store/catalogue/StoreRecords.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "progression/nec/NECConfig.h"

namespace plinkary {

std::unique_ptr<NECVisualize> NECVisualize::Create(std::string_view visualizeType) {
    if (visualizeType == "NECVisualize") {
        return std::make_unique<NECVisualize>();
    }
    if (visualizeType == "WatchAds") {
        return std::make_unique<WatchAds>();
    }
    if (visualizeType == "PurchaseStore") {
        return std::make_unique<PurchaseStore>();
    }
    return nullptr;
}

std::string NECVisualize::getTitle(const NECDialogData&, const NECButtonInfo&) {
    return {};
}

std::string WatchAds::getTitle(const NECDialogData&, const NECButtonInfo& buttonInfo) {
    // Without a "rewardType" the label shows 0, even if the button has a quantity of 50.
    const long long quantity = buttonInfo.HasData("rewardType") ? buttonInfo.IntegerData("quantity").value_or(0) : 0;
    return _localization->GetString(buttonInfo.localizeButtonText, quantity);
}

std::string PurchaseStore::getTitle(const NECDialogData&, const NECButtonInfo& buttonInfo) {
    // These values stay in the label when the store item, its price or its reward is missing, so
    // the button still gets a text.
    std::string price = "n/a";
    int quantity = 0;
    const auto item = buttonInfo.HasData("storeId")
                          ? _database->Get<StoreItems>()->GetStoreItem(buttonInfo.TextData("storeId"))
                          : nullptr;
    if (item) {
        if (const auto product = item->GetPrice(); product && _purchaseManager) {
            price = _purchaseManager->GetPriceWithId(product->id, true);
        }
        const auto reward = item->GetReward();
        // Only the first entry of the first reward is shown: a store item that grants 500 of one
        // thing and 3 of another reads 500. Each level is tested before it is entered, as front()
        // on an empty list is undefined.
        if (reward && !reward->output.rewards.empty() && reward->output.rewards.front() &&
            !reward->output.rewards.front()->rewards.empty()) {
            quantity = reward->output.rewards.front()->rewards.front().minQuantity;
        }
    }
    return _localization->GetString(buttonInfo.localizeButtonText, quantity, price);
}

} // namespace plinkary
