#pragma once

#include "analytics/manager/IAnalytic.h"
#include "engine/Object.h"
#include "foundation/Signal.h"

namespace plinkary {

class ISocialNetwork;

/// An event kept until the social network's library is ready.
struct EventCacheModel {
    std::string eventName;
    std::optional<AnalyticParams> eventData;
};

/// Keeps what is logged before the library is ready.
class ICacheEvent {
public:
    virtual ~ICacheEvent() = default;

    void AddCacheEvent(EventCacheModel model) { _listCacheModel.push_back(std::move(model)); }
    void ClearCache() { _listCacheModel.clear(); }

protected:
    std::vector<EventCacheModel> _listCacheModel;
};

/// The social network's app events.
class FBAnalytic final : public Object, public ICacheEvent, public QuietAnalytic {
public:
    static constexpr std::string_view purchaseEvent = "fb_mobile_purchase";

    explicit FBAnalytic(bool /*enableLog*/) {}

    /// Starts the library unless it has started already.
    void Start();

    std::string GetProviderName() const override { return "facebook"; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;
    void OnResumeBackground() override;

    Signal<> OnInitialized;

private:
    bool IsReady() const;
    void Activate();
    void SendCacheEvent();
    void LogPurchase(float amount, const std::string& currency, const AnalyticParams& parameters) const;

    Inject<ISocialNetwork> _socialNetwork{this};
};

} // namespace plinkary
