/*
 * Lets a press through only when the shared pause is over, then emits one signal at once and the
 * click later.
 */
#include "ui/widgets/SlowButton.h"

#include "engine/Engine.h"

namespace plinkary {

SlowButtonHub& SlowButtonHub::Instance() {
    return ProcessWide<SlowButtonHub>();
}

void SlowButton::Press() {
    SlowButtonHub& hub = SlowButtonHub::Instance();
    if (!IsActiveAndEnabled() || !IsInteractable() || !hub.CanClick()) {
        return;
    }
    // The pause starts before either signal, so their handlers already run within it.
    hub.OnClick(Seconds(GetNode().GetOr("pauseTime", SlowButtonHub::defaultPauseTime.count())));
    OnActionNonDelay.Emit();
    After(GetNode().GetOr("animated", false) ? 0.2s : 0.0s, [this] { onClick.Emit(); });
}

} // namespace plinkary
