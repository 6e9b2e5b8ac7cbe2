#pragma once

#include "engine/motion/Animator.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// A screen or dialog that comes and goes by the clips "enter" and "exit" of its template.
class AnimatedScreen : public BaseScreen {
public:
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

protected:
    Child<Animator> _animator{this, "animator"};
};

} // namespace plinkary
