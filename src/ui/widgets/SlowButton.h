#pragma once

#include "engine/widgets/Button.h"

namespace plinkary {

/// The pause that all slow buttons share.
class SlowButtonHub {
public:
    static constexpr Seconds defaultPauseTime = 0.35s;

    static SlowButtonHub& Instance();

    bool CanClick() const { return Time::GameTime() >= _pausedUntil; }
    void OnClick(Seconds pauseTime) { _pausedUntil = Time::GameTime() + pauseTime; }

private:
    Seconds _pausedUntil{};
};

/// A button whose press makes every slow button ignore presses for a moment. A template may set `pauseTime`, and
/// `animated` to hold the click back until its press animation has played.
class SlowButton final : public Button {
public:
    void Press() override;

    /// Raised at the press itself.
    Signal<> OnActionNonDelay;
};

} // namespace plinkary
