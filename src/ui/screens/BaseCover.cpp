/*
 * Turns the animator's two cues into the cover's callbacks. FinishShow reports at once, while
 * FinishHide asks for Hide, and the report follows from OnHide.
 */
#include "ui/screens/BaseCover.h"

namespace plinkary {

void BaseCover::Awake() {
    _animator->On("FinishShow", this, &BaseCover::FinishShow);
    _animator->On("FinishHide", this, &BaseCover::FinishHide);
}

void BaseCover::OnShow(const Param& param) {
    // Without a CoverEvent, an empty one replaces any from an earlier showing.
    _coverEvent = param.ValueOr(CoverEvent());
}

void BaseCover::OnHide(const Param&) {
    _coverEvent.OnFinishHide();
}

void BaseCover::HideAnim() {
    _animator->SetTrigger("hide");
}

void BaseCover::FinishShow() {
    _coverEvent.OnFinishShow();
}

void BaseCover::FinishHide() {
    Hide();
}

} // namespace plinkary
