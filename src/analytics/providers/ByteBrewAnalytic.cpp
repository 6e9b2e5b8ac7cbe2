/*
 * Reports events, purchases and ad shows to ByteBrew, but only while `_enableLog` is set. Each
 * public method checks that switch itself before building anything; the helper `CustomEvent` does
 * not, so a new caller must check first. Parameters of custom events travel as one JSON text,
 * while purchases and ad shows also use calls of their own with separate parameters.
 */
#include "analytics/providers/ByteBrewAnalytic.h"

#include "analytics/providers/ProviderFacts.h"
#include "foundation/json/Json.h"

namespace plinkary {
namespace {

constexpr std::string_view provider = "bytebrew";

// Packs the whole map into the single parameter `value`. A map with `mode` set to `easy` therefore
// reaches the service as one JSON object, not as a parameter named `mode`.
void CustomEvent(std::string_view name, const AnalyticParams& map) {
    SendToService(provider, "newCustomEvent", name, {{"value", DumpJson(ToJson(map), true)}});
}

} // namespace

void ByteBrewAnalytic::LogEvent(const std::string& eventName) {
    if (_enableLog) {
        SendToService(provider, "newCustomEvent", eventName);
    }
}

void ByteBrewAnalytic::LogEvent(const std::string& eventName, const std::string& paramName,
                                const AnalyticValue& value) {
    // The value is turned into text before it goes into the JSON, whereas `LogCustomEvent` passes
    // its values to `ToJson` as they are.
    if (_enableLog) {
        CustomEvent(eventName, {{paramName, ValueText(value)}});
    }
}

void ByteBrewAnalytic::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    if (_enableLog) {
        CustomEvent(eventName, eventData);
    }
}

void ByteBrewAnalytic::LogPurchaseEvent(const std::string& productID, float price, float priceUSD,
                                        const std::string& currency, const std::string& userId, bool isOneTimeOffer,
                                        bool isSale) {
    if (!_enableLog) {
        return;
    }
    // Read after the switch is checked, so the game data is not touched while logging is off. The
    // facts describe the player at the moment of this call.
    const PurchaseFacts facts = PurchaseFacts::Read(*_gameData);
    CustomEvent("InAppPurchase", {{"Product ID", productID},
                                  {"Value", ValueText(price)},
                                  {"Value in USD", ValueText(priceUSD)},
                                  {"Sale", ValueText(isSale)},
                                  {"Currency", currency},
                                  {"Current Version", facts.appVersion},
                                  {"Country Code", facts.countryCode},
                                  {"Days Played", std::to_string(facts.daysPlayed)},
                                  {"PlayerRank", std::to_string(facts.playerRank)},
                                  {"Total Units Purchased", std::to_string(facts.totalUnitsPurchased)},
                                  {"Total Amount Spend USD", ValueText(facts.totalAmountSpendUsd)},
                                  {"af_customer_user_id", userId},
                                  {"isOneTimeOffer", ValueText(isOneTimeOffer)}});
    // The same purchase is sent a second time, now through the service's own purchase call, so one
    // purchase gives two messages.
    SendToService(provider, "trackGoogleInAppPurchaseEvent", "InAppPurchase",
                  {{"store", std::string("Google Play Store")},
                   {"currency", currency},
                   {"amount", priceUSD},
                   {"itemID", productID},
                   {"category", std::string("Currencies")}});
}

void ByteBrewAnalytic::LogShowAds(AdType adType, const std::string& adLocation, const std::string& adID,
                                  const std::string& adProvider) {
    if (!_enableLog) {
        return;
    }
    // Whatever is neither a banner nor a rewarded ad is reported as an interstitial, so a new
    // `AdType` would fall there too.
    const char* const kind = adType == AdType::Banner     ? "Banner"
                             : adType == AdType::Rewarded ? "Reward"
                                                          : "Interstitial";
    AnalyticParams parameters = {{"adType", std::string(kind)}, {"adLocation", adLocation}};
    // The provider is sent only along with an ad id. With an empty id and a provider given, just
    // `adType` and `adLocation` go out.
    if (!adID.empty()) {
        parameters.insert_or_assign("adID", adID);
        if (!adProvider.empty()) {
            parameters.insert_or_assign("adProvider", adProvider);
        }
    }
    SendToService(provider, "trackAdEvent", "", parameters);
}

} // namespace plinkary
