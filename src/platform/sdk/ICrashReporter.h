#pragma once

#include <string>
#include <string_view>

namespace plinkary {

/// Collects problems from players' devices: `PlatformSdk::Get().crashReporter->LogException("...")`.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Marks the reports that follow.
    virtual void SetUserId(std::string userId) = 0;
    /// Reports a problem that the game has survived. Never throws.
    virtual void LogException(std::string_view message) = 0;
};

} // namespace plinkary
