#pragma once

#include "engine/driver/Driver.h"
#include "foundation/Callback.h"

#include <random>
#include <set>

namespace plinkary {

/// Plays at random, the same way for the same seed, to find crashes and dead ends.
class Monkey {
public:
    /// Without `reboot` it never restarts the game.
    Monkey(Driver& driver, std::uint32_t seed, Callback<> reboot = {})
        : _driver(driver), _random(seed), _reboot(std::move(reboot)) {}

    /// Throws when an exception is logged or nothing takes input for a minute. Leaves the device awake and online.
    void Run(int steps);
    /// The screens and dialogs reached so far.
    const std::set<std::string>& Seen() const { return _seen; }

private:
    void Act();
    void AwaitInput();
    void Wait(Seconds time);
    void TapSomething();
    void TypeSomething();
    void DisturbDevice();
    std::vector<std::string> Targets();
    std::size_t Roll(std::size_t sides) { return _random() % sides; }

    Driver& _driver;
    std::mt19937 _random;
    Callback<> _reboot;
    std::set<std::string> _seen;
    std::string _lastAction = "the start";
};

} // namespace plinkary
