/*
 * Plays the game at random through the driver until the steps are done, an exception is logged or
 * nothing takes input for too long. Each step waits for something to tap or type into, acts once
 * and lets some time pass, noting the screens shown on the way. The last action is recorded before
 * it is carried out, so that a failure can name it.
 */
#include "engine/driver/Monkey.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"

#include <fmt/ranges.h>

#include <mutex>

namespace plinkary {

namespace {

constexpr Seconds LongestWithoutInput = 60s;
constexpr Seconds Glance = 0.25s;

constexpr std::array Words{
    "apple",  "banana",     "cat",   "dog", "red",
    "France", "a",          " ",     "42",  "éclair",
    "ÑANDÚ",  "<b>{0}</b>", "'; --", "🙂",  "a rather long answer that goes on and on and on and on"};

} // namespace

void Monkey::Run(int steps) {
    std::mutex mutex;
    std::string exception;
    // The lock covers entries logged from other threads. Only the first exception is kept, as
    // later ones may just follow from it. The listener is declared after the mutex and the string,
    // so it is destroyed before them, also when a step throws.
    const LogListener listener([&](const LogEntry& entry) {
        const std::lock_guard lock(mutex);
        if (entry.type == LogType::Exception && exception.empty()) {
            exception = entry.message;
        }
    });

    // The driver refuses input while the app is suspended, so a run must start awake.
    Engine::Get().Resume();
    for (int step = 1; step <= steps; ++step) {
        AwaitInput();
        Act();
        Wait(Glance * (1 + Roll(3)));
        if (const std::lock_guard lock(mutex); !exception.empty()) {
            throw std::runtime_error(fmt::format("step {} ({}): {}", step, _lastAction, exception));
        }
    }
    Device::Get().SetOnline(true);
}

// Out of 100 rolls, 35 type, 41 tap, 8 swipe, 7 go back, 6 wait and 3 disturb the device. When no
// field has the focus, the typing share falls through to tapping, which then gets 76.
void Monkey::Act() {
    const std::size_t roll = Roll(100);
    if (roll < 35 && _driver.CanType()) {
        TypeSomething();
    } else if (roll < 76) {
        TapSomething();
    } else if (roll < 84) {
        _lastAction = "swipe";
        _driver.Swipe(static_cast<SwipeDirection>(Roll(4)));
    } else if (roll < 91) {
        _lastAction = "key back";
        _driver.Press(DriverKey::Back);
    } else if (roll < 97) {
        _lastAction = "wait";
        Wait(Seconds(1 + Roll(8)));
    } else {
        DisturbDevice();
    }
}

void Monkey::AwaitInput() {
    for (Seconds waited{}; Targets().empty() && !_driver.CanType(); waited += Glance) {
        if (waited >= LongestWithoutInput) {
            throw std::runtime_error(fmt::format("nothing has taken input for 60 s after {}; shown: {}", _lastAction,
                                                 fmt::join(_driver.Uis(), ", ")));
        }
        Wait(Glance);
    }
}

// Time passes in whole glances, so 0.3 s becomes 0.5 s. The screens are noted before each glance;
// one that comes and goes within a glance is missed.
void Monkey::Wait(Seconds time) {
    for (Seconds waited{}; waited < time; waited += Glance) {
        const auto uis = _driver.Uis();
        _seen.insert(uis.begin(), uis.end());
        _driver.Wait(Glance);
    }
}

void Monkey::TapSomething() {
    const std::vector<std::string> targets = Targets();
    if (targets.empty()) {
        return;
    }
    const std::string& target = targets[Roll(targets.size())];
    _lastAction = "tap " + target;
    // `Tap` throws when its target is out of reach, which would end the run, so a target that
    // fails the check is skipped.
    if (_driver.CanTap(target)) {
        _driver.Tap(target);
    }
}

void Monkey::TypeSomething() {
    const std::string word = Words[Roll(Words.size())];
    _lastAction = "type " + word;
    _driver.Type(word);
    _driver.Press(Roll(5) == 0 ? DriverKey::Backspace : DriverKey::Enter);
}

void Monkey::DisturbDevice() {
    const std::size_t roll = Roll(4);
    // An offline device goes online at the next disturbance whatever the roll, so the game is not
    // left offline for long stretches.
    if (!Device::Get().IsOnline() || roll == 0) {
        _lastAction = Device::Get().IsOnline() ? "device offline" : "device online";
        Device::Get().SetOnline(!Device::Get().IsOnline());
        return;
    }
    // Without a reboot callback, this roll suspends the app instead.
    if (roll == 1 && _reboot) {
        _lastAction = "reboot";
        _reboot();
        _driver.RunFrames(1);
        return;
    }
    _lastAction = "device suspend and resume";
    Engine::Get().Suspend();
    // Waiting is allowed while suspended, unlike taps and keys.
    _driver.Wait(Seconds(1 + Roll(30)));
    Engine::Get().Resume();
}

std::vector<std::string> Monkey::Targets() {
    std::vector<std::string> targets;
    std::map<std::string, int> counts;
    for (const ScreenItem& item : _driver.Look()) {
        if (const std::string& name = item.name.empty() ? item.text : item.name; item.tappable && !name.empty()) {
            // The number counts tappable items of the same name from zero, as the driver reads it:
            // two called "Play" become "Play#0" and "Play#1".
            targets.push_back(fmt::format("{}#{}", name, counts[name]++));
        }
    }
    return targets;
}

} // namespace plinkary
