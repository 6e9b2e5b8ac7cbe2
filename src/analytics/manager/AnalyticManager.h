#pragma once

#include "analytics/manager/IAnalytic.h"
#include "engine/scene/Component.h"
#include "matches/MatchServices.h"
#include "monetisation/ads/IAdAnalytics.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace plinkary {

struct AnalyticConfig;

/// The one door to analytics: it repeats each call to every registered provider, in the order of registration.
/// Until start-up has finished, the ordinary events are kept, and replayed in their order at `FinishInitialize`;
/// purchases, user properties, ad shows and resumes go at once to whoever is registered.
class AnalyticManager final : public Component, public IAnalytic, public IAdAnalytics, public IUserProperties {
public:
    static constexpr std::string_view configBackupKey = "ANALYTIC_CONFIG_BAK";

    enum class AnalyticType { LogScreen, LogEvent, LogCustom, LogSpend, LogEarn, LogPurchase };

    /// One call made before start-up finished.
    struct EventData {
        AnalyticType analyticType = AnalyticType::LogEvent;
        /// The screen's name, or the good's id for a spend or an earning.
        std::string eventName;
        std::string paramName;
        /// The property's value, or the amount of a spend or an earning.
        AnalyticValue value;
        AnalyticParams data;
    };

    /// A second provider of a class already registered is ignored.
    void AddAnalytic(std::shared_ptr<IAnalytic> provider);
    template <class T>
    void RemoveAnalytic() {
        std::erase_if(_listAnalytic, [](const Entry& entry) { return entry.type == typeid(T); });
    }
    template <class T>
    T* GetAnalyticService() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    IAnalytic* Find(std::type_index type) const;
    int Count() const { return static_cast<int>(_listAnalytic.size()); }

    /// Ends the queueing and replays what was queued. A second call finds nothing to replay.
    void FinishInitialize();
    bool Inited() const { return _inited; }

    /// Keeps the table in the preferences, for the providers of the next launch.
    static void UpdateAnalyticConfig(const AnalyticConfig& config);
    /// Null when nothing readable is kept.
    static std::shared_ptr<AnalyticConfig> GetAnalyticConfig();

    std::string GetProviderName() const override { return "AnalyticManager"; }
    void LogScreen(const std::string& sceneName) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override;
    void LogSpend(const std::string& id, float amount) override;
    void LogEarn(const std::string& id, float amount) override;
    void LogPurchaseEvent(const std::string& productID, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override;
    void OnResumeBackground() override;
    void SetProperty(const std::string& propertyName, const AnalyticValue& value) override;
    void LogShowAds(AdType adType, const std::string& adLocation, const std::string& adID,
                    const std::string& adProvider) override;

    void SetUserProperty(const std::string& name, const std::string& value) override { SetProperty(name, value); }
    void SetUserProperty(const std::string& name, int value) override { SetProperty(name, value); }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<IAnalytic> provider;
    };

    void OnApplicationPause(bool paused) override;

    /// A provider's failure is logged and keeps from the call neither the providers after it nor the caller.
    template <class Call>
    void ForEach(const Call& call) const;

    std::vector<Entry> _listAnalytic;
    std::vector<EventData> _pendingEvents;
    bool _shouldPendingData = true;
    bool _inited = false;
};

} // namespace plinkary
