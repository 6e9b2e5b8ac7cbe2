#pragma once

#include "core/inventory/IInventory.h"
#include "monetisation/store/StoreManager.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/purchasing/StandInPurchasingService.h"
#include "support/game/GameTest.h"

namespace plinkary {

/// A guest in the menu, with the stand-in store connected. It also owns the tests' callbacks.
class StoreGameTest : public GameTest, public Owner {
protected:
    void SetUp() override { StartAsGuest(); }

    void WaitForStore() {
        WaitFor("the store connection", [this] { return Service<PurchaseManager>().IsInitialized(); });
    }
    void OpenStore() {
        WaitForStore();
        Tap("openStore");
        ExpectUi("Game.StoreScreen");
    }
    /// Taps the buy button of the store item, and waits for the store's sheet.
    void Buy(std::string_view storeItemId) {
        Tap("buy" + std::string(storeItemId));
        WaitFor("the payment sheet", [] { return Store().IsSheetOpen(); });
    }
    void WaitForDelivery() { Wait(StandInPurchasingService::deliveryTime + 0.2s); }

    static StandInPurchasingService& Store() {
        return dynamic_cast<StandInPurchasingService&>(*DeviceServices::Get().purchasing);
    }
    int Coins() { return Service<IInventory>().GetItemQuantity(ItemId::Coins); }
};

} // namespace plinkary
