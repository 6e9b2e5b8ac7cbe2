#pragma once

#include "analytics/manager/IAnalytic.h"

namespace plinkary {

/// The attribution service: events with text values. The service itself is set up outside the game's code.
class AppsFlyerAnalytic final : public QuietAnalytic {
public:
    /// The service has no logging switch of its own.
    explicit AppsFlyerAnalytic(bool /*enableLog*/) {}

    std::string GetProviderName() const override { return "appsflyer"; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;
    /// An event named after the property.
    void SetProperty(const std::string& propertyName, const AnalyticValue& value) override;
};

} // namespace plinkary
