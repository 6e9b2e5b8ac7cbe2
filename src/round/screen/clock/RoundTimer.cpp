/*
 * Copies a RoundClock into the template's properties and the countdown label. The fills and the
 * quick-draw flag are written at each call, the colour and seconds only on a change. Both
 * remembered values start empty, which differs from any real value, so the first call writes them.
 */
#include "round/screen/clock/RoundTimer.h"

#include "core/config/PVGameDatabase.h"
#include "engine/motion/Tween.h"
#include "foundation/json/Json.h"
#include "round/config/InGameConfig.h"
#include "round/screen/clock/RoundClock.h"

namespace plinkary {

void RoundTimer::Show(const RoundClock& clock) {
    const auto colors = _gameDatabase->Get<InGameConfig>();
    Node& timer = GetNode();
    timer.Set("mainFill", clock.MainFill());
    timer.Set("totalFill", clock.TotalFill());
    timer.Set("quickDraw", clock.IsInOpening());
    if (const Color extra = clock.IsInOpening() ? colors->quickDrawColor : colors->extraTimeColor;
        extra != _shownExtraColor) {
        timer.Set("extraColor", extra);
        _shownExtraColor = extra;
    }
    if (const std::int64_t seconds = clock.ShownSeconds(); seconds != _shownSeconds) {
        _roundDurationCountdown->SetText(std::to_string(seconds));
        _shownSeconds = seconds;
    }
}

void RoundTimer::PlayIntro() {
    // Only `grown` is animated, so Show can go on writing the fills during the intro.
    Tween::Value(this, 0.0, 1.0, introTime, [this](double grown) { GetNode().Set("grown", grown); });
}

} // namespace plinkary
