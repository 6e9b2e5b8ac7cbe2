#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "menus/bonus/FreeCoinsOffer.h"

namespace plinkary {

class RemoteConfigOverrider;

/// A tab beside the pages' tabs that pays coins for a rewarded ad, then counts down until it can again.
class UITabAdsButton final : public Component {
public:
    void OnClick();
    void UpdateLabels();

    FreeCoinsOffer& Offer() { return _offer; }

private:
    void Awake() override;
    void Start() override;
    Routine WaitForRewardAds();
    Routine WaitForCollectAds();

    Inject<RemoteConfigOverrider> _overrider{this};
    Child<Button> _button{this, "."};

    FreeCoinsOffer _offer;
};

} // namespace plinkary
