#pragma once

#include "foundation/time/Seconds.h"

#include <QAbstractAnimation>

namespace plinkary {

/// Makes the templates' animations and timers follow the game's frames instead of the wall clock.
class AnimationClock final : private QAnimationDriver {
public:
    AnimationClock() {
        install();
        _keepAwake.start();
    }
    ~AnimationClock() override {
        _keepAwake.stop();
        uninstall();
    }

    void Advance(Seconds delta) {
        _sinceStart += delta;
        advance();
    }

private:
    /// With nothing but timers running, Qt would set this driver aside and wait in real time.
    class EndlessAnimation final : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    void start() override {
        _sinceStart = {};
        QAnimationDriver::start();
    }
    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(_sinceStart).count(); }

    Seconds _sinceStart{};
    EndlessAnimation _keepAwake;
};

} // namespace plinkary
