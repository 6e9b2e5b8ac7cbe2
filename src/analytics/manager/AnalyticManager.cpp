/*
 * Passes each analytics call on to the registered providers, of which there is one per concrete
 * type. Until FinishInitialize runs, screens, events, spending and earnings can be held in a
 * queue, which it then replays in order through the same Log methods. Purchases, properties, ads
 * and resumes bypass the queue and reach whichever providers are registered at that moment. Apart
 * from that, the list of networks is kept in the preferences as JSON, to be read back before the
 * real table is loaded.
 */
#include "analytics/manager/AnalyticManager.h"

#include "analytics/config/AnalyticConfig.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "foundation/json/Serializer.h"

namespace plinkary {

// An exception derived from std::exception is logged and the next provider still gets the call;
// anything else thrown reaches the caller. A provider added during the loop misses this call and
// gets the next one.
template <class Call>
void AnalyticManager::ForEach(const Call& call) const {
    // A copy: a provider may register another while it is called.
    const std::vector<Entry> providers = _listAnalytic;
    for (const Entry& entry : providers) {
        try {
            call(*entry.provider);
        } catch (const std::exception& error) {
            Log::Warning("[Analytics] {} failed: {}", entry.provider->GetProviderName(), error.what());
        }
    }
}

// The provider must not be null, as it is dereferenced to learn its dynamic type. A second
// provider of the same type is dropped and the first stays.
void AnalyticManager::AddAnalytic(std::shared_ptr<IAnalytic> provider) {
    const IAnalytic& added = *provider;
    const std::type_index type = typeid(added);
    if (!Find(type)) {
        _listAnalytic.push_back({type, std::move(provider)});
    }
}

// Matches the exact type: asking for a base class does not find a provider derived from it. The
// list keeps ownership of what is returned, and null means there is none.
IAnalytic* AnalyticManager::Find(std::type_index type) const {
    const auto found = std::ranges::find(_listAnalytic, type, &Entry::type);
    return found == _listAnalytic.end() ? nullptr : found->provider.get();
}

void AnalyticManager::FinishInitialize() {
    // Cleared before the replay, or the Log methods called below would put each event back in the
    // queue.
    _shouldPendingData = false;
    _inited = true;
    // The queue is emptied before the first event is sent, so a second call replays nothing. An
    // event that a provider logs during the replay goes out at once, ahead of those still waiting.
    for (const EventData& pending : std::exchange(_pendingEvents, {})) {
        switch (pending.analyticType) {
        case AnalyticType::LogScreen:
            LogScreen(pending.eventName);
            break;
        case AnalyticType::LogEvent:
            // An empty parameter name is how the queue marks the LogEvent form that has only a
            // name.
            if (pending.paramName.empty()) {
                LogEvent(pending.eventName);
            } else {
                LogEvent(pending.eventName, pending.paramName, pending.value);
            }
            break;
        case AnalyticType::LogCustom:
            LogCustomEvent(pending.eventName, pending.data);
            break;
        case AnalyticType::LogSpend:
            // LogSpend and LogEarn queue their amount as a float; std::get would throw if the
            // value held another type.
            LogSpend(pending.eventName, std::get<float>(pending.value));
            break;
        case AnalyticType::LogEarn:
            LogEarn(pending.eventName, std::get<float>(pending.value));
            break;
        // LogPurchaseEvent does not queue, so there is nothing to replay.
        case AnalyticType::LogPurchase:
            break;
        }
    }
}

void AnalyticManager::UpdateAnalyticConfig(const AnalyticConfig& config) {
    const AnalyticConfigWrapper wrapper{.networks = config.networks};
    // Type names are left out because GetAnalyticConfig names the type itself when it reads the
    // text.
    Preferences::Get().SetString(configBackupKey, Serialize(wrapper, {.typeNames = false}));
    Preferences::Get().Save();
}

// Null means that nothing was kept or that it could not be read, so callers need to handle both.
// Only `networks` is filled in; the rest of the table has its defaults.
std::shared_ptr<AnalyticConfig> AnalyticManager::GetAnalyticConfig() {
    const std::string text = Preferences::Get().GetString(configBackupKey);
    if (text.empty()) {
        return nullptr;
    }
    try {
        auto config = std::make_shared<AnalyticConfig>();
        config->networks = Deserialize<AnalyticConfigWrapper>(text).networks;
        return config;
    } catch (const JsonError& error) {
        // As good as none: the database's table replaces it later in this start.
        Log::Warning("[Analytics] The kept configuration is unreadable: {}", error.what());
        return nullptr;
    }
}

void AnalyticManager::LogScreen(const std::string& sceneName) {
    if (_shouldPendingData) {
        _pendingEvents.push_back({.analyticType = AnalyticType::LogScreen, .eventName = sceneName});
        return;
    }
    ForEach([&](IAnalytic& provider) { provider.LogScreen(sceneName); });
}

void AnalyticManager::LogEvent(const std::string& eventName) {
    if (_shouldPendingData) {
        _pendingEvents.push_back({.analyticType = AnalyticType::LogEvent, .eventName = eventName});
        return;
    }
    ForEach([&](IAnalytic& provider) { provider.LogEvent(eventName); });
}

void AnalyticManager::LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) {
    if (_shouldPendingData) {
        _pendingEvents.push_back(
            {.analyticType = AnalyticType::LogEvent, .eventName = eventName, .paramName = paramName, .value = value});
        return;
    }
    ForEach([&](IAnalytic& provider) { provider.LogEvent(eventName, paramName, value); });
}

void AnalyticManager::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    if (_shouldPendingData) {
        // A copy, so that the replay sends what was reported, not what the caller added later.
        _pendingEvents.push_back({.analyticType = AnalyticType::LogCustom, .eventName = eventName, .data = eventData});
        return;
    }
    ForEach([&](IAnalytic& provider) { provider.LogCustomEvent(eventName, eventData); });
}

void AnalyticManager::LogSpend(const std::string& id, float amount) {
    if (_shouldPendingData) {
        _pendingEvents.push_back({.analyticType = AnalyticType::LogSpend, .eventName = id, .value = amount});
        return;
    }
    ForEach([&](IAnalytic& provider) { provider.LogSpend(id, amount); });
}

void AnalyticManager::LogEarn(const std::string& id, float amount) {
    if (_shouldPendingData) {
        _pendingEvents.push_back({.analyticType = AnalyticType::LogEarn, .eventName = id, .value = amount});
        return;
    }
    ForEach([&](IAnalytic& provider) { provider.LogEarn(id, amount); });
}

// Sent at once even while other events are being held, so a provider can see a purchase before
// events that were reported earlier.
void AnalyticManager::LogPurchaseEvent(const std::string& productID, float price, float priceUSD,
                                       const std::string& currency, const std::string& userId, bool isOneTimeOffer,
                                       bool isSale) {
    ForEach([&](IAnalytic& provider) {
        provider.LogPurchaseEvent(productID, price, priceUSD, currency, userId, isOneTimeOffer, isSale);
    });
}

void AnalyticManager::OnResumeBackground() {
    ForEach([](IAnalytic& provider) { provider.OnResumeBackground(); });
}

// Not queued either: a provider registered later does not learn of the property from this call.
void AnalyticManager::SetProperty(const std::string& propertyName, const AnalyticValue& value) {
    ForEach([&](IAnalytic& provider) { provider.SetProperty(propertyName, value); });
}

void AnalyticManager::LogShowAds(AdType adType, const std::string& adLocation, const std::string& adID,
                                 const std::string& adProvider) {
    ForEach([&](IAnalytic& provider) { provider.LogShowAds(adType, adLocation, adID, adProvider); });
}

// Only the return to the foreground is passed on; going into the background does nothing here.
void AnalyticManager::OnApplicationPause(bool paused) {
    if (!paused) {
        OnResumeBackground();
    }
}

} // namespace plinkary
