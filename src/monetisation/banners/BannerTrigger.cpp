/*
 * Keeps the name that Start read, so that OnDestroy exits the same placement even if the item's
 * property has changed since; an empty name does neither.
 */
#include "monetisation/banners/BannerTrigger.h"

#include "monetisation/banners/IBannerSystem.h"

namespace plinkary {

void BannerTrigger::Start() {
    _placementName = GetNode().Get<std::string>("placementName");
    if (!_placementName.empty()) {
        _bannerSystem->EnterPlacement(_placementName, false);
    }
}

void BannerTrigger::OnDestroy() {
    if (!_placementName.empty() && _bannerSystem) {
        _bannerSystem->ExitPlacement(_placementName);
    }
}

} // namespace plinkary
