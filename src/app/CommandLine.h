#pragma once

#include "app/LaunchOptions.h"

#include <functional>

namespace plinkary {

struct Program {
    std::string name;
    std::string description;
    /// Otherwise the data folder defaults to the user's own, one for each server.
    bool requiresDataDir = false;
};

/// Reads the flags that the game and its driver share, and calls `run`. Returns the exit code: a bad flag or an
/// exception is answered with one line on standard error.
int RunProgram(const Program& program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run);

} // namespace plinkary
