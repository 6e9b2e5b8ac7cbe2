#pragma once

#include "engine/motion/Animator.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

/// The parameter by which a cover reports that it hides the whole screen, and that it has gone.
struct CoverEvent {
    Callback<> OnFinishShow;
    Callback<> OnFinishHide;
};

/// A full-screen cover. Its template plays a clip up to the cue "FinishShow", and the clip "hide" up to "FinishHide".
class BaseCover : public BaseUI {
public:
    void OnShow(const Param& param) override;
    void OnHide(const Param& param) override;
    virtual void HideAnim();

protected:
    void Awake() override;

private:
    void FinishShow();
    void FinishHide();

    Child<Animator> _animator{this, "animator"};
    CoverEvent _coverEvent;
};

} // namespace plinkary
