#pragma once

#include "engine/driver/ScreenItem.h"
#include "engine/window/SwipeDirection.h"
#include "engine/window/WindowSize.h"
#include "foundation/Signal.h"
#include "foundation/time/Seconds.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace plinkary {

class OffscreenWindow;

enum class DriverKey { Enter, Back, Backspace };

/// Plays whatever the running engine shows, offscreen and on a virtual clock, through real pointer and key events.
/// What cannot be done throws `std::runtime_error` with the reason. Each action runs at least one frame.
class Driver {
public:
    explicit Driver(WindowSize size = {});
    ~Driver();

    void Wait(Seconds time);
    void RunFrames(int count);
    /// Runs frames until `condition` holds; false when `limit` passes first.
    bool WaitUntil(const std::function<bool()>& condition, Seconds limit);

    /// The labels and controls in view, from the first drawn to the last.
    std::vector<ScreenItem> Look();
    /// The shown screens and dialogs, topmost last.
    std::vector<std::string> Uis() const;

    /// A target is an item's name or else its text, in any case; "Play#1" is the second that can be tapped.
    /// One that is scrolled out of view is brought into view first.
    void Tap(std::string_view target);
    void Hold(std::string_view target, Seconds time);
    /// Whether `Tap` would succeed now. It scrolls as `Tap` does.
    bool CanTap(std::string_view target);
    /// How a swipe is made: a mouse, or a finger as a phone reports it. A cancelled finger is taken away by the system
    /// (a call, a pulled-down shade) soon after it starts to move.
    enum class SwipeBy { Mouse, Finger, FingerCancelled };
    /// Across the middle of the screen.
    void Swipe(SwipeDirection direction, SwipeBy by = SwipeBy::Mouse);

    void Type(std::string_view text);
    bool CanType() const;
    /// Held down for `time`, over that many frames, before it comes up.
    void Press(DriverKey key, Seconds time = {});

    void Shot(const std::filesystem::path& file);

    /// After each frame, with the time that it took on the main thread, for benchmarks.
    Signal<Seconds> onFrame;

private:
    void RunFrame();

    std::unique_ptr<OffscreenWindow> _window;
};

} // namespace plinkary
