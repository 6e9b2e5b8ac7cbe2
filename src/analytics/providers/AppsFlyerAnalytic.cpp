/*
 * Passes the game's events to AppsFlyer, with their values as text made by `ValueText`. Each
 * method builds its parameters and hands them straight to `SendToService`; nothing is cached here
 * and no readiness is checked. Calls that are not overridden, such as screens and ad shows, end in
 * the empty methods of `QuietAnalytic`.
 */
#include "analytics/providers/AppsFlyerAnalytic.h"

#include "analytics/providers/ProviderFacts.h"

namespace plinkary {
namespace {

constexpr std::string_view provider = "appsflyer";

} // namespace

void AppsFlyerAnalytic::LogEvent(const std::string& eventName) {
    SendToService(provider, "sendEvent", eventName);
}

void AppsFlyerAnalytic::LogEvent(const std::string& eventName, const std::string& paramName,
                                 const AnalyticValue& value) {
    SendToService(provider, "sendEvent", eventName, {{paramName, ValueText(value)}});
}

void AppsFlyerAnalytic::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    AnalyticParams values;
    for (const auto& [name, value] : eventData) {
        // An empty value keeps its name and stays empty; any other kind becomes text.
        values.insert_or_assign(name, std::holds_alternative<std::monostate>(value) ? AnalyticValue()
                                                                                    : AnalyticValue(ValueText(value)));
    }
    SendToService(provider, "sendEvent", eventName, values);
}

// The two unnamed arguments, the USD price and the sale flag, are not reported. Revenue is the
// price in the store's currency, so it is only meaningful together with `af_currency`.
void AppsFlyerAnalytic::LogPurchaseEvent(const std::string& productID, float price, float, const std::string& currency,
                                         const std::string& userId, bool isOneTimeOffer, bool) {
    SendToService(provider, "sendEvent", "af_purchase",
                  {{"af_content_type", productID},
                   {"af_revenue", ValueText(price)},
                   {"af_currency", currency},
                   {"af_customer_user_id", userId},
                   {"isOneTimeOffer", ValueText(isOneTimeOffer)}});
}

void AppsFlyerAnalytic::SetProperty(const std::string& propertyName, const AnalyticValue& value) {
    SendToService(provider, "sendEvent", propertyName, {{propertyName, ValueText(value)}});
}

} // namespace plinkary
