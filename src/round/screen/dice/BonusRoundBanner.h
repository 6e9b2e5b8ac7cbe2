#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"

namespace plinkary {

/// The two ribbons that sweep across the screen before a bonus round.
class BonusRoundBanner final : public Component {
public:
    /// Calls `showComplete` when the ribbons are in, and ends when they have left.
    Routine Show(Callback<> showComplete) {
        _animator->On("showComplete", this, [showComplete] { showComplete(); });
        SetActive(true);
        _animator->Play("Sweep");
        co_await _animator->WaitStateFinish("Sweep");
        SetActive(false);
    }

private:
    Child<Animator> _animator{this, "bannerAnimator"};
};

} // namespace plinkary
