#pragma once

#include <string>

namespace plinkary {

/// What challenge events report to analytics. While nothing is bound, nothing is reported.
class IChallengeAnalytics {
public:
    virtual ~IChallengeAnalytics() = default;

    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) = 0;
};

} // namespace plinkary
