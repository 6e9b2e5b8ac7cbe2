/*
 * Times a press with a coroutine and sorts it by length. Pointer down starts the counter, and
 * reaching the hold threshold emits `onHold`. Pointer up stops the counter but leaves
 * `_holdElapsedTime` as it was, because the click handler reads it to decide on `onTap`.
 */
#include "menus/main/PressAndHold.h"

#include "engine/Time.h"

#include <numbers>

namespace plinkary {
namespace {

constexpr Seconds tapEventThreshold = 0.5s;
constexpr Seconds timeTriggerShowCircleIndicator = 0.25s;
constexpr Seconds timeTriggerHoldEvent = 1.4s;

float IndicatorFill(Seconds held) {
    // Held for 0.825s, the share is 0.575 / 1.15 = 0.5 and the fill 1 - cos(45°), about 0.29: slow
    // at first, faster towards the end. Clamping keeps it at 0 before 0.25s.
    const double share =
        (held - timeTriggerShowCircleIndicator) / (timeTriggerHoldEvent - timeTriggerShowCircleIndicator);
    return static_cast<float>(1 - std::cos(std::clamp(share, 0.0, 1.0) * std::numbers::pi / 2));
}

} // namespace

void PressAndHold::Awake() {
    _area->onPointerDown.Connect(this, &PressAndHold::OnPointerDown);
    _area->onPointerUp.Connect(this, &PressAndHold::CancleHoldEvent);
    _area->onClick.Connect(this, &PressAndHold::OnPointerClick);
}

void PressAndHold::OnPointerDown() {
    _hold.Stop();
    _hold = StartCoroutine(StartHoldCounter());
}

void PressAndHold::OnPointerClick() {
    // A completed hold leaves at least 1.4s here, so its click is no tap.
    if (std::exchange(_holdElapsedTime, 0s) < tapEventThreshold) {
        onTap.Emit();
    }
}

Routine PressAndHold::StartHoldCounter() {
    _holdElapsedTime = 0s;
    while (_holdElapsedTime < timeTriggerHoldEvent) {
        _holdElapsedTime += Time::UnscaledDeltaTime();
        ShowFill(IndicatorFill(_holdElapsedTime));
        co_await NextFrame();
    }
    ShowFill(0);
    onHold.Emit();
}

void PressAndHold::CancleHoldEvent() {
    _hold.Stop();
    ShowFill(0);
}

void PressAndHold::ShowFill(float fill) {
    // Most presses are taps, which never show the ring.
    if (fill > 0 || _indicator) {
        _indicator.Make().SetValue(fill);
    }
}

} // namespace plinkary
