#pragma once

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/driver/Driver.h"

#include <functional>

namespace plinkary {

/// The real game, offscreen and on a virtual clock: what plinkary-drive and the journey tests play.
class DrivenGame {
public:
    /// `prepare` runs on the fresh engine before the game is put together.
    explicit DrivenGame(const LaunchOptions& options, const std::function<void()>& prepare = {});

    Driver& GetDriver() { return _driver; }

private:
    /// Makes the device's clock follow the frames, for as long as anything of the game exists.
    struct VirtualDeviceClock {
        explicit VirtualDeviceClock(DateTime start);
        ~VirtualDeviceClock();
    };

    VirtualDeviceClock _clock;
    Engine _engine;
    Driver _driver;
};

} // namespace plinkary
