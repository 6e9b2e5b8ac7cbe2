#pragma once

#include "analytics/manager/IAnalytic.h"
#include "engine/Object.h"

namespace plinkary {

class GameData;

/// The mobile platform's own analytics.
class FirebaseAnalytic final : public Object, public QuietAnalytic {
public:
    static constexpr std::string_view provider = "firebase";

    explicit FirebaseAnalytic(bool /*enableLog*/) {}

    /// Identifies the player and the app's version to the service.
    void Start();
    /// "1.2.3" gives "01020300": two digits for each of four parts.
    static std::string VersionNumber(std::string_view versionName);
    /// Straight to the service, whether or not the provider runs.
    static void SetUserPropertyDirectly(const std::string& name, const std::string& value);

    std::string GetProviderName() const override { return std::string(provider); }
    void LogScreen(const std::string& sceneName) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;
    void SetProperty(const std::string& propertyName, const AnalyticValue& value) override;

private:
    Inject<GameData> _gameData{this};
};

} // namespace plinkary
