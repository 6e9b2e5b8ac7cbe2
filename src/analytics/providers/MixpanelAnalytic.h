#pragma once

#include "analytics/manager/IAnalytic.h"
#include "engine/Object.h"

namespace plinkary {

class GameData;

/// The Mixpanel service: tracked events with typed properties, and text people properties. Nothing is sent while
/// its logging switch is off.
class MixpanelAnalytic final : public Object, public QuietAnalytic {
public:
    explicit MixpanelAnalytic(bool enableLog);

    std::string GetProviderName() const override { return "mixpanel"; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;
    /// Only text is set.
    void SetProperty(const std::string& propertyName, const AnalyticValue& value) override;

private:
    Inject<GameData> _gameData{this};
    bool _enableLog;
};

} // namespace plinkary
