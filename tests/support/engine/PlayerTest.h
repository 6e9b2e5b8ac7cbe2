#pragma once

#include "engine/driver/Driver.h"

#include <gmock/gmock.h>

namespace plinkary {

/// What a person can do and see, for tests that read like someone playing: `Tap("Rematch"); ExpectText("You won");`.
///
/// Like a person, these wait for what they need, up to `patience` of virtual time. When it does not come, the test
/// ends with a list of what was on the screen. Derive from `ScreenTest` or `GameTest`.
class PlayerTest : public testing::Test {
protected:
    virtual Driver& GetDriver() = 0;

    /// A name or a text; see `Driver::Tap`.
    void Tap(std::string_view target);
    void Hold(std::string_view target, Seconds time);
    void Swipe(SwipeDirection direction) { GetDriver().Swipe(direction); }
    void Type(std::string_view text);
    /// Types and presses the return key.
    void Enter(std::string_view text);
    /// Held down for `held` before it comes up.
    void PressBack(Seconds held = {}) { GetDriver().Press(DriverKey::Back, held); }

    void Wait(Seconds time) { GetDriver().Wait(time); }
    void RunFrames(int count = 1) { GetDriver().RunFrames(count); }
    void WaitFor(std::string_view what, const std::function<bool()>& condition);

    /// Some label or control contains the text, or none does.
    void ExpectText(std::string_view text);
    void ExpectNoText(std::string_view text);
    /// The screen or dialog is among those shown, or is not.
    void ExpectUi(std::string_view name);
    void ExpectNoUi(std::string_view name);
    void ExpectNothingCut();

    // These answer for the present frame.
    bool Sees(std::string_view text);
    bool SeesUi(std::string_view name);
    bool CanTap(std::string_view target) { return GetDriver().CanTap(target); }
    /// The texts of the items of that name, in order.
    std::vector<std::string> TextsOf(std::string_view name);

    /// Waits for an item of that name.
    std::string TextOf(std::string_view name);

    /// Writes `<name>.png` into the folder that PLINKARY_SHOTS names, and does nothing when that is not set.
    void Shot(std::string_view name);

    Seconds patience = 20s;

private:
    std::string DescribeScreen();
};

} // namespace plinkary
