#pragma once

#include "monetisation/ads/IRemoveAdsPurchase.h"
#include "monetisation/store/StoreManager.h"

namespace plinkary {

/// Sells ad removal for the ads: the store item "Remove_Ads", whose reward stays in the inventory.
class RemoveAdsPurchase final : public Object, public IRemoveAdsPurchase {
public:
    void Purchase(Callback<> onBought) override;

private:
    Inject<StoreManager> _storeManager{this};
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
