/*
 * Offers the slot to the ad service at start, provided that its placement is enabled and a service
 * is bound.
 */
#include "ui/ads/FloatBannerSlot.h"

#include "ui/ads/IAds.h"

namespace plinkary {

void FloatBannerSlot::Start() {
    if (enablePlacement && _ads) {
        _ads->Serve(*this);
    }
}

} // namespace plinkary
