#pragma once

#include "platform/ads/IAdSdk.h"
#include "platform/analytics/AnalyticValue.h"

#include <string>

namespace plinkary {

/// One analytics service, as the game reports to it. The manager offers the same, for all of them at once.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual std::string GetProviderName() const = 0;
    /// A screen or dialog became visible.
    virtual void LogScreen(const std::string& sceneName) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) = 0;
    /// A virtual good spent or earned.
    virtual void LogSpend(const std::string& id, float amount) = 0;
    virtual void LogEarn(const std::string& id, float amount) = 0;
    /// `price` is in the store's currency, `currency` its ISO code.
    virtual void LogPurchaseEvent(const std::string& productID, float price, float priceUSD,
                                  const std::string& currency, const std::string& userId, bool isOneTimeOffer,
                                  bool isSale) = 0;
    /// The app came back from the background.
    virtual void OnResumeBackground() = 0;
    virtual void SetProperty(const std::string& propertyName, const AnalyticValue& value) = 0;
    /// An ad is about to be shown at that placement.
    virtual void LogShowAds(AdType adType, const std::string& adLocation, const std::string& adID,
                            const std::string& adProvider) = 0;
};

/// A provider that acts on few of the calls: the others do nothing.
class QuietAnalytic : public IAnalytic {
public:
    void LogScreen(const std::string&) override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const AnalyticValue&) override {}
    void LogCustomEvent(const std::string&, const AnalyticParams&) override {}
    void LogSpend(const std::string&, float) override {}
    void LogEarn(const std::string&, float) override {}
    void LogPurchaseEvent(const std::string&, float, float, const std::string&, const std::string&, bool,
                          bool) override {}
    void OnResumeBackground() override {}
    void SetProperty(const std::string&, const AnalyticValue&) override {}
    void LogShowAds(AdType, const std::string&, const std::string&, const std::string&) override {}
};

} // namespace plinkary
