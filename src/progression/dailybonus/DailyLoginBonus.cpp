#include "progression/dailybonus/DailyLoginBonus.h"

namespace plinkary {

void DailyLoginBonus::Awake() {
    _close->onClick.Connect(this, &DailyLoginBonus::Close);
}

void DailyLoginBonus::OnSetup(const Param&) {
    _milestoneSetup = StartCoroutine(SetupMilestone());
    _daily->Setup();
}

Routine DailyLoginBonus::SetupMilestone() {
    co_await _milestone->Setup();
}

// The controls answer only once the bar has moved on to today, so that today's mark is lit before it can be tapped.
Routine DailyLoginBonus::TransitionEnter(Param) {
    CanvasGroupAttribute(0, false);
    Tween::Fade(this, *this, 1, 0.5s);
    co_await NextFrame();
    co_await _milestoneSetup;
    co_await _milestone->AnimateAdvancingOneDayInMilestone();
    CanvasGroupAttribute(1, true);
}

} // namespace plinkary
