#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "menus/bonus/FreeCoinsOffer.h"
#include "ui/widgets/MySlider.h"

namespace plinkary {

class RemoteConfigOverrider;

/// Coins for a rewarded ad on the menu, then a count-down until the next ones.
class FreeCoinsButton final : public Component {
public:
    void OnClick();
    void updateLabel();

    FreeCoinsOffer& Offer() { return _offer; }

private:
    void Awake() override;
    void Start() override;
    Routine Routine_Collected();
    Routine Routine_Available();
    bool ForceInteractive() const;

    Inject<RemoteConfigOverrider> _overrider{this};
    Child<Button> _button{this, "."};
    Child<MySlider> _sliderTimer{this, "freeCoinsTimer"};
    Child<Animator> _collectAnimator{this, "animator"};

    FreeCoinsOffer _offer;
};

} // namespace plinkary
