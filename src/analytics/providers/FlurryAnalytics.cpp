/*
 * Starts Flurry from the constructor and then forwards events and purchases to it. The start
 * happens only on Android and iPhone, and `_enableLog` is merely passed on as the service's own
 * logging option: it does not hold back events. Each event goes out at once, with its parameters
 * built for that call.
 */
#include "analytics/providers/FlurryAnalytics.h"

#include "analytics/config/AnalyticConfig.h"
#include "analytics/providers/ProviderFacts.h"
#include "engine/device/Device.h"
#include "foundation/Settings.h"

namespace plinkary {
namespace {

constexpr std::string_view provider = "flurry";

} // namespace

FlurryAnalytics::FlurryAnalytics(bool enableLog, const AnalyticNetwork* network) : _enableLog(enableLog) {
    const Device& device = Device::Get();
    if (device.platform != Platform::Android && device.platform != Platform::IPhone) {
        return;
    }
    // The configured network's id takes precedence; the key from the settings is used only when no
    // network is given. An empty key does not stop the start, it is just reported as `hasKey`
    // false.
    const std::string key = network ? network->GetId("android") : Settings::Get("flurryDefaultKey");
    // Set before `start`, so the version is known when the session begins.
    SendToService(provider, "setVersionName", "", {{"versionName", device.appVersion}});
    // The key is a secret of the build: the call says only whether there was one.
    SendToService(provider, "start", "",
                  {{"hasKey", !key.empty()}, {"crashReporting", true}, {"logEnabled", _enableLog}});
}

void FlurryAnalytics::LogEvent(const std::string& eventName) {
    SendToService(provider, "logEvent", eventName);
}

void FlurryAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) {
    SendToService(provider, "logEvent", eventName, {{paramName, ValueText(value)}});
}

void FlurryAnalytics::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    AnalyticParams parameters;
    for (const auto& [name, value] : eventData) {
        // Only values already held as text are passed on. Any other kind keeps its name with an
        // empty value, unlike in `LogEvent` above, where `ValueText` converts it.
        const auto* text = std::get_if<std::string>(&value);
        parameters.insert_or_assign(name, text ? AnalyticValue(*text) : AnalyticValue());
    }
    SendToService(provider, "logEvent", eventName, parameters);
}

void FlurryAnalytics::LogPurchaseEvent(const std::string& productID, float price, float, const std::string& currency,
                                       const std::string& userId, bool isOneTimeOffer, bool) {
    AnalyticParams parameters;
    // Empty texts are left out instead of being sent as blanks. Price and `isOneTimeOffer` are
    // always present, so a purchase with no product, currency or user still has two parameters.
    if (!productID.empty()) {
        parameters.insert_or_assign("productID", productID);
    }
    parameters.insert_or_assign("price", ValueText(price));
    if (!currency.empty()) {
        parameters.insert_or_assign("currency", currency);
    }
    if (!userId.empty()) {
        parameters.insert_or_assign("userId", userId);
    }
    parameters.insert_or_assign("isOneTimeOffer", ValueText(isOneTimeOffer));
    SendToService(provider, "logEvent", "PurchaseEvent", parameters);
}

} // namespace plinkary
