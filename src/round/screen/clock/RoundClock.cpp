/*
 * Splits the time left into `_main` and `_extra`, which together never pass `_duration` once the
 * clock is set. With 45 s and an opening of 5 s, main is 40 and extra 5; draining 7 s empties
 * extra and leaves main at 38. The opening ends when extra runs dry and only ReserveOpening can
 * start it again.
 */
#include "round/screen/clock/RoundClock.h"

#include <algorithm>
#include <cmath>

namespace plinkary {

namespace {

constexpr int warningSeconds = 10;

Seconds NotNegative(Seconds time) {
    return std::max(time, Seconds::zero());
}

} // namespace

void RoundClock::SetDuration(Seconds duration) {
    _duration = NotNegative(duration);
    ReserveOpening(0s);
}

void RoundClock::ReserveOpening(Seconds window) {
    _opening = std::min(NotNegative(window), _duration);
    _extra = _opening;
    _inOpening = _opening > 0s;
    Rewind();
}

void RoundClock::Rewind() {
    _main = _duration - _opening;
    _extra = std::min(_extra, _opening);
}

void RoundClock::AddTime(Seconds time) {
    // A negative time takes from the extra part alone and stops at zero.
    _extra = NotNegative(std::min(_extra + time, _duration - _main));
}

void RoundClock::StretchBy(Seconds time) {
    // The bar must grow first, or AddTime would cut the gift: with 44 of 45 s left, adding 5 makes
    // the bar 49.
    _duration = std::max(_duration, TimeLeft() + time);
    AddTime(time);
}

void RoundClock::Drain(Seconds time) {
    const Seconds fromExtra = std::min(time, _extra);
    _extra -= fromExtra;
    _main = NotNegative(_main - (time - fromExtra));
    _inOpening = _inOpening && _extra > 0s;
}

bool RoundClock::IsRunningOut() const {
    // Uses the rounded figure so that the warning starts with the label's 10, at 10.5 s left.
    return !IsUp() && ShownSeconds() <= warningSeconds;
}

std::int64_t RoundClock::ShownSeconds() const {
    // Halves go to the even number.
    return std::llrint(TimeLeft().count());
}

} // namespace plinkary
