/*
 * While a UI whose name is listed is being pushed or popped, a tap on the locked canvas sets the
 * global time scale to 100. The begin signals open the window for such a tap, and the end signal
 * closes it through StopSkipping, which brings the scale back to 1.
 */
#include "ui/transitions/SkipTransition.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

constexpr double skipTimeScale = 100;

} // namespace

void SkipTransition::OnTapSkip() {
    if (_canSkip) {
        _skipping = true;
        Time::SetTimeScale(skipTimeScale);
    }
}

void SkipTransition::Awake() {
    _uiManager->canvas->onLockedTap.Connect(this, &SkipTransition::OnTapSkip);
    for (DelegateProcess* request : {&_uiManager->onPushUI, &_uiManager->onPopUI}) {
        request->Begin.Connect(this, &SkipTransition::TransitionBegin);
        request->Finish.Connect(this, &SkipTransition::TransitionEnd);
    }
}

/// The time scale outlives a reboot.
void SkipTransition::OnDestroy() {
    // A scale other than the skipping one was set elsewhere and is left alone.
    if (Time::TimeScale() == skipTimeScale) {
        Time::SetTimeScale(1);
    }
}

void SkipTransition::TransitionBegin(const UIBuilderPtr& builder, BaseUI*) {
    if (std::ranges::find(_uiNames, builder->Name) != _uiNames.end()) {
        _inTransitions.push_back(builder);
        _canSkip = true;
    }
}

void SkipTransition::TransitionEnd(const UIBuilderPtr& builder, BaseUI*) {
    if (const auto found = std::ranges::find(_inTransitions, builder); found != _inTransitions.end()) {
        _inTransitions.erase(found);
        StartCoroutine(StopSkipping());
    }
}

Routine SkipTransition::StopSkipping() {
    _canSkip = false;
    // The exchange reads and clears the flag at once, so a transition that nobody tapped goes
    // straight to the reset, with neither sound nor wait.
    if (std::exchange(_skipping, false)) {
        _gameEvent->Track(GameEvent::SFX::SkipTransition);
        co_await WaitForSeconds(0.2s);
    }
    Time::SetTimeScale(1);
}

} // namespace plinkary
