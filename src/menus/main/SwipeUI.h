#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Signal.h"

namespace plinkary {

/// A panel that slides out of the side of a row. Opening one closes all others.
class SwipeUI final : public Component {
public:
    bool IsShow() const { return _isShow; }
    /// While disabled, only `ForceClose` has an effect.
    void SetEnable(bool enable) { _enable = enable; }

    /// Opens it when closed and closes it when open.
    void Show() { _isShow ? OnSwipeLeft() : OnSwipeRight(); }
    void OnSwipeRight();
    void OnSwipeLeft();
    /// At once, and without `OnStateChanged`.
    void ForceClose();

    /// As it begins to open, and once it has closed.
    Signal<bool> OnStateChanged;

private:
    void Awake() override;
    void SetShown(bool isShow);

    Tween _slide;
    bool _isShow = false;
    bool _enable = true;
};

} // namespace plinkary
