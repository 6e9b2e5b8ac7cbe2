#pragma once

#include "analytics/manager/IAnalytic.h"
#include "engine/Object.h"

namespace plinkary {

class GameData;

/// The ByteBrew service: custom events carrying JSON text, purchases and ad views. Its own start-up job starts the
/// service; nothing is sent while the logging switch is off.
class ByteBrewAnalytic final : public Object, public QuietAnalytic {
public:
    explicit ByteBrewAnalytic(bool enableLog) : _enableLog(enableLog) {}

    std::string GetProviderName() const override { return "bytebrew"; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;
    void LogShowAds(AdType adType, const std::string& adLocation, const std::string& adID,
                    const std::string& adProvider) override;

private:
    Inject<GameData> _gameData{this};
    bool _enableLog;
};

} // namespace plinkary
