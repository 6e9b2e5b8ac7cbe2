#pragma once

#include "platform/analytics/AnalyticValue.h"

#include <memory>
#include <string_view>

namespace plinkary {

/// The client libraries of the outside analytics, attribution and social-network services, as the game calls them:
/// `provider` names the service, `operation` the library call, `name` the event or property it concerns.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    virtual void Send(std::string_view provider, std::string_view operation, std::string_view name,
                      const AnalyticParams& parameters = {}) = 0;
};

/// The analytics services, for the life of the process. They start out as our stand-in.
struct AnalyticsServices {
    static AnalyticsServices& Get();
    AnalyticsServices();

    std::shared_ptr<IAnalyticsSink> sink;
};

} // namespace plinkary
