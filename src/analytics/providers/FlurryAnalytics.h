#pragma once

#include "analytics/manager/IAnalytic.h"

namespace plinkary {

struct AnalyticNetwork;

/// The Flurry service: events with text parameters.
class FlurryAnalytics final : public QuietAnalytic {
public:
    /// Starts the service on a phone, with the network's Android key or else the build's own.
    FlurryAnalytics(bool enableLog, const AnalyticNetwork* network);

    std::string GetProviderName() const override { return "flurry"; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;

private:
    bool _enableLog;
};

} // namespace plinkary
