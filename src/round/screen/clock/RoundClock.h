#pragma once

#include "foundation/time/Seconds.h"

#include <cstdint>

namespace plinkary {

/// The time that a round has left: the main time, and extra time on top of it that drains first.
class RoundClock {
public:
    static constexpr Seconds ROUND_DURATION = 45s;

    /// The time that a full bar stands for.
    Seconds Duration() const { return _duration; }
    /// Also fills the clock.
    void SetDuration(Seconds duration);
    /// Turns the first seconds of the round into extra time, which is how the quick-draw window shows.
    void ReserveOpening(Seconds window);
    /// Fills the main time, less the opening.
    void Rewind();

    /// Never beyond one full bar.
    void AddTime(Seconds time);
    /// Makes the bar stand for more time when that is needed to fit `time` in.
    void StretchBy(Seconds time);
    void Drain(Seconds time);

    bool IsUp() const { return TimeLeft() <= 0s; }
    Seconds TimeLeft() const { return _main + _extra; }
    Seconds ExtraTime() const { return _extra; }
    bool IsInOpening() const { return _inOpening; }
    /// The last ten seconds, as the label counts them.
    bool IsRunningOut() const;

    std::int64_t ShownSeconds() const;
    /// The shares of the bar that the main time and all the time take.
    double MainFill() const { return ShareOf(_main); }
    double TotalFill() const { return ShareOf(TimeLeft()); }

private:
    double ShareOf(Seconds time) const { return _duration > 0s ? time / _duration : 0; }

    Seconds _duration = ROUND_DURATION;
    Seconds _main = ROUND_DURATION;
    Seconds _extra{};
    Seconds _opening{};
    bool _inOpening = false;
};

} // namespace plinkary
