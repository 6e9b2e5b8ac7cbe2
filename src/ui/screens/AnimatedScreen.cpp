#include "ui/screens/AnimatedScreen.h"

#include "ui/widgets/AnimatorExtension.h"

namespace plinkary {

Routine AnimatedScreen::TransitionEnter(Param) {
    co_await AnimatorExtension::AnimEnter(_animator);
}

Routine AnimatedScreen::TransitionExit(Param) {
    // The input lock holds off touches, but the return key could still answer a second time.
    BlocksRaycasts(false);
    co_await AnimatorExtension::AnimExit(_animator);
}

} // namespace plinkary
