#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/ChildOnUse.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"

namespace plinkary {

/// Tells a tap from a long hold, and fills a ring while the hold lasts. A press between the two is neither.
class PressAndHold final : public Component {
public:
    Signal<> onTap;
    Signal<> onHold;

private:
    void Awake() override;
    void OnDisable() override { CancleHoldEvent(); }

    void OnPointerDown();
    void OnPointerClick();
    Routine StartHoldCounter();
    void CancleHoldEvent();
    void ShowFill(float fill);

    Child<Button> _area{this, "."};
    ChildOnUse<ProgressBar> _indicator{this, "holdRing", "holdIndicator"};

    RoutineHandle _hold;
    Seconds _holdElapsedTime{};
};

} // namespace plinkary
