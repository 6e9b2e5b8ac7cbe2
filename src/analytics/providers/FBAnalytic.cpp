/*
 * Sends app events to Facebook once the social network's library is ready, and keeps them in
 * `_listCacheModel` before that. `Start` either activates at once or initialises the library,
 * whose callback activates the app, sends the cached events and then emits `OnInitialized`.
 * Purchases take their own path through `LogPurchase`, both when sent directly and when replayed
 * from the cache.
 */
#include "analytics/providers/FBAnalytic.h"

#include "analytics/providers/ProviderFacts.h"
#include "platform/signin/ISocialNetwork.h"

namespace plinkary {
namespace {

constexpr std::string_view provider = "facebook";

} // namespace

void FBAnalytic::Start() {
    if (IsReady()) {
        Activate();
        return;
    }
    if (_socialNetwork) {
        // The order matters: the app is activated before the cached events go out, and listeners
        // of `OnInitialized` run only after the cache has been sent.
        _socialNetwork->Initialize({this, [this] {
                                        Activate();
                                        SendCacheEvent();
                                        OnInitialized.Emit();
                                    }});
    }
}

bool FBAnalytic::IsReady() const {
    return _socialNetwork && _socialNetwork->IsInitialized();
}

// Uses `_socialNetwork` without a check, so call it only after `IsReady` has returned true or from
// the callback of `Initialize`.
void FBAnalytic::Activate() {
    SendToService(provider, "setAutoLogAppEventsEnabled", "", {{"enabled", true}});
    _socialNetwork->ActivateApp();
    SendToService(provider, "activateApp", "");
}

void FBAnalytic::SendCacheEvent() {
    // The list is emptied before the first event is sent, so an event cached during the replay
    // lands in a fresh list and does not disturb this loop. Sending goes directly to the service,
    // because the public methods could put the event back in the cache.
    for (const EventCacheModel& cached : std::exchange(_listCacheModel, {})) {
        const AnalyticParams parameters = cached.eventData.value_or(AnalyticParams());
        // Purchases are recognised by name alone, so a custom event cached under this name is
        // replayed as a purchase as well.
        if (cached.eventName == purchaseEvent) {
            const auto price = parameters.find("price");
            const auto currency = parameters.find("currency");
            // A price that is missing or not held as a float counts as 0, which keeps `std::get`
            // from throwing.
            const float amount = price != parameters.end() && std::holds_alternative<float>(price->second)
                                     ? std::get<float>(price->second)
                                     : 0;
            const std::string code = currency != parameters.end() ? ValueText(currency->second) : "";
            LogPurchase(amount, code.empty() ? "USD" : code, parameters);
        } else {
            SendToService(provider, "logAppEvent", cached.eventName, parameters);
        }
    }
}

void FBAnalytic::LogEvent(const std::string& eventName) {
    if (!IsReady()) {
        AddCacheEvent({eventName, std::nullopt});
        return;
    }
    SendToService(provider, "logAppEvent", eventName);
}

void FBAnalytic::LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) {
    // Goes through `LogCustomEvent` to share its readiness check and its handling of exceptions.
    LogCustomEvent(eventName, {{paramName, value}});
}

void FBAnalytic::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    if (!IsReady()) {
        AddCacheEvent({eventName, eventData});
        return;
    }
    try {
        SendToService(provider, "logAppEvent", eventName, eventData);
    } catch (const std::exception&) {
        // The network's own failure to take an event is none of the game's business.
    }
}

void FBAnalytic::LogPurchaseEvent(const std::string& productID, float price, float, const std::string& currency,
                                  const std::string& userId, bool isOneTimeOffer, bool) {
    // `SendCacheEvent` reads `price` and `currency` back by these names, and the price must stay a
    // float to be found there.
    const AnalyticParams parameters = {{"productID", productID},
                                       {"price", price},
                                       {"currency", currency},
                                       {"userId", userId},
                                       {"isOneTimeOffer", isOneTimeOffer}};
    if (!IsReady()) {
        AddCacheEvent({std::string(purchaseEvent), parameters});
        return;
    }
    LogPurchase(price, currency, parameters);
}

void FBAnalytic::LogPurchase(float amount, const std::string& currency, const AnalyticParams& parameters) const {
    AnalyticParams sent = {{"amount", amount}, {"currency", currency}};
    for (const auto& [key, value] : parameters) {
        // `try_emplace` leaves the entries set above in place. When a cached purchase has an empty
        // currency, `USD` is passed in and survives the empty `currency` among the parameters.
        sent.try_emplace(key, value);
    }
    SendToService(provider, "logPurchase", purchaseEvent, sent);
}

void FBAnalytic::OnResumeBackground() {
    // Activation is repeated on each return to the app; if the library is not ready yet, it waits
    // for `Initialize` to finish.
    if (IsReady()) {
        Activate();
    } else if (_socialNetwork) {
        _socialNetwork->Initialize({this, [this] { Activate(); }});
    }
}

} // namespace plinkary
