#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// A placeholder as tall as a standard ad banner. It switches itself off once it wakes; whatever switches it back on
/// gets a slot of that height a frame later.
class BannerAds final : public Component {
public:
    /// 50 density-independent pixels, in canvas units, rounded half to even.
    static float GetBannerHeight();

private:
    void Awake() override;
    void OnEnable() override;
    Routine SwitchOff();
    Routine FitHeight();

    RoutineHandle _fitting;
};

} // namespace plinkary
