#pragma once

#include "foundation/Callback.h"

namespace plinkary {

/// What ads need of the store.
class IRemoveAdsPurchase {
public:
    virtual ~IRemoveAdsPurchase() = default;

    /// Offers the store item "Remove_Ads". Calls back only after a purchase, when its reward dialog has closed.
    virtual void Purchase(Callback<> onBought) = 0;
};

} // namespace plinkary
