#pragma once

#include "engine/driver/Driver.h"

#include <random>
#include <set>

namespace plinkary {

/// Plays at random, the same way for the same seed, to find crashes and dead ends.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : _driver(driver), _random(seed) {}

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
    std::set<std::string> _seen;
    std::string _lastAction = "the start";
};

} // namespace plinkary
