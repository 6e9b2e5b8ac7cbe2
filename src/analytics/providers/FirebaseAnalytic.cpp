/*
 * Translates the game's calls into Firebase events and user properties. `Start` switches
 * collection on, then sets the user id and two properties for the app's version. Event parameters
 * pass through `Typed`, which keeps numbers as numbers, and `ParameterName`, which makes names
 * acceptable to the service; user properties always go as text through `SetUserPropertyDirectly`.
 * Nothing is queued here, and no method checks whether `Start` has run.
 */
#include "analytics/providers/FirebaseAnalytic.h"

#include "analytics/providers/ProviderFacts.h"
#include "backend/device/NativeUtils.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "gameserver/Nightloom.h"

#include <charconv>

namespace plinkary {
namespace {

// Firebase parameter names may not contain spaces, so `Days Played` becomes `Days_Played`. Event
// names are not passed through here.
std::string ParameterName(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
}

/// Integers and floating values keep their kind; the service takes nothing else but text.
std::optional<AnalyticValue> Typed(const AnalyticValue& value) {
    // Widens every integer to 64 bits and every floating value to double, so the service sees one
    // kind of each. Any other kind gives no result, and the caller decides what to do: `LogEvent`
    // falls back to text, `LogCustomEvent` leaves the parameter out.
    return std::visit(
        [](const auto& held) -> std::optional<AnalyticValue> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
                return std::int64_t{held};
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return double{held};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                return std::nullopt;
            }
        },
        value);
}

} // namespace

void FirebaseAnalytic::Start() {
    const std::string versionName = NativeLib::GetVersion();
    const std::string& userId = Nightloom::Instance().UserID();
    SendToService(provider, "setAnalyticsCollectionEnabled", "", {{"enabled", true}});
    SendToService(provider, "setUserId", "", {{"userId", userId}});
    SetUserPropertyDirectly("version_name", versionName);
    SetUserPropertyDirectly("version_number", VersionNumber(versionName));
    Log::Info("NLM Firebase id {}", userId);
}

std::string FirebaseAnalytic::VersionNumber(std::string_view versionName) {
    std::string number;
    // Always four rounds, so the result has eight digits whatever the input. For `1.2.3` the
    // fourth piece is empty and adds `00`; a fifth part would be ignored.
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = versionName.find('.');
        const std::string_view piece = versionName.substr(0, dot);
        // Stays 0 when the piece does not start with a number, since `from_chars` then leaves it
        // alone. Parsing stops at the first character that is not a digit, so `3b` counts as 3.
        int value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Negative values become 0, and a part of three digits keeps its first two: 7 gives `07`,
        // 123 gives `12`. This holds the width at two.
        number += fmt::format("{:02d}", std::max(value, 0)).substr(0, 2);
        // After the last dot the rest is empty, and the remaining rounds add zeros.
        versionName = dot == std::string_view::npos ? std::string_view() : versionName.substr(dot + 1);
    }
    return number;
}

void FirebaseAnalytic::SetUserPropertyDirectly(const std::string& name, const std::string& value) {
    SendToService(provider, "setUserProperty", name, {{"value", value}});
}

void FirebaseAnalytic::LogScreen(const std::string& sceneName) {
    // `screen_view` is the event name Firebase itself uses for screens. The class is built from
    // the application id, so it is the same for every screen.
    SendToService(provider, "logEvent", "screen_view",
                  {{"screen_name", sceneName}, {"screen_class", Device::Get().applicationId + ".GameActivity"}});
}

void FirebaseAnalytic::LogEvent(const std::string& eventName) {
    SendToService(provider, "logEvent", eventName);
}

void FirebaseAnalytic::LogEvent(const std::string& eventName, const std::string& paramName,
                                const AnalyticValue& value) {
    SendToService(provider, "logEvent", eventName,
                  {{ParameterName(paramName), Typed(value).value_or(ValueText(value))}});
}

void FirebaseAnalytic::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    AnalyticParams parameters;
    for (const auto& [name, value] : eventData) {
        if (std::optional<AnalyticValue> typed = Typed(value)) {
            // Two names that differ only in a space or an underscore end up as one parameter, with
            // the value that comes later in the loop.
            parameters.insert_or_assign(ParameterName(name), std::move(*typed));
        }
    }
    SendToService(provider, "logEvent", eventName, parameters);
}

void FirebaseAnalytic::LogPurchaseEvent(const std::string& productID, float price, float priceUSD,
                                        const std::string& currency, const std::string& userId, bool isOneTimeOffer,
                                        bool isSale) {
    const PurchaseFacts facts = PurchaseFacts::Read(*_gameData);
    // Prices, units and the total spent go as numbers so that the service can add them up; days,
    // rank and the flags go as text. The names are written with underscores already, because this
    // list does not pass through `ParameterName`.
    SendToService(provider, "logEvent", "InAppPurchase",
                  {{"Product_ID", productID},
                   {"Value", double{price}},
                   {"Currency", currency},
                   {"userId", userId},
                   {"Value_in_USD", double{priceUSD}},
                   {"Sale", ValueText(isSale)},
                   {"Current_Version", facts.appVersion},
                   {"Country_Code", facts.countryCode},
                   {"isOneTimeOffer", ValueText(isOneTimeOffer)},
                   {"Days_Played", std::to_string(facts.daysPlayed)},
                   {"PlayerRank", std::to_string(facts.playerRank)},
                   {"Total_Units_Purchased", std::int64_t{facts.totalUnitsPurchased}},
                   {"Total_Amount_Spend_USD", double{facts.totalAmountSpendUsd}}});
}

void FirebaseAnalytic::SetProperty(const std::string& propertyName, const AnalyticValue& value) {
    SetUserPropertyDirectly(propertyName, ValueText(value));
}

} // namespace plinkary
