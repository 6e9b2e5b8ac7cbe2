#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class IBannerSystem;

/// A behaviour that stays in the banner placement of its item's "placementName" for as long as the item exists.
class BannerTrigger final : public Component {
    void Start() override;
    void OnDestroy() override;

    Inject<IBannerSystem> _bannerSystem{this};
    std::string _placementName;
};

} // namespace plinkary
