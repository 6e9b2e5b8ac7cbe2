/*
 * Turns analytics calls into operations of the "mixpanel" service, all of which leave through
 * SendToService. Each call first checks the logging switch fixed at construction, and sends
 * nothing when it is off. Events go out as "track" with a name and, where given, properties, while
 * people properties use an operation of their own. The purchase event also reads the player's
 * records through the injected GameData, which must be available by then.
 */
#include "analytics/providers/MixpanelAnalytic.h"

#include "analytics/providers/ProviderFacts.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"

namespace plinkary {
namespace {

constexpr std::string_view provider = "mixpanel";

// Numbers and booleans keep their type, so an int 3 arrives as the number 3. What is not listed
// here goes through ValueText, and so would a new kind of AnalyticValue until it is added to the
// test.
AnalyticValue Property(const AnalyticValue& value) {
    if (std::holds_alternative<int>(value) || std::holds_alternative<double>(value) ||
        std::holds_alternative<float>(value) || std::holds_alternative<bool>(value)) {
        return value;
    }
    return ValueText(value);
}

} // namespace

MixpanelAnalytic::MixpanelAnalytic(bool enableLog) : _enableLog(enableLog) {
    if (_enableLog) {
        SendToService(provider, "init", "");
    }
}

void MixpanelAnalytic::LogEvent(const std::string& eventName) {
    if (_enableLog) {
        SendToService(provider, "track", eventName);
    }
}

// The value passes through ValueText whatever its type, unlike in LogCustomEvent, which keeps
// numbers and booleans typed.
void MixpanelAnalytic::LogEvent(const std::string& eventName, const std::string& paramName,
                                const AnalyticValue& value) {
    if (_enableLog) {
        SendToService(provider, "track", eventName, {{paramName, ValueText(value)}});
    }
}

void MixpanelAnalytic::LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) {
    if (!_enableLog) {
        return;
    }
    AnalyticParams properties;
    for (const auto& [name, value] : eventData) {
        properties.insert_or_assign(name, Property(value));
    }
    SendToService(provider, "track", eventName, properties);
}

void MixpanelAnalytic::LogPurchaseEvent(const std::string& productID, float price, float priceUSD,
                                        const std::string& currency, const std::string& userId, bool isOneTimeOffer,
                                        bool isSale) {
    if (!_enableLog) {
        return;
    }
    // Read after the switch check, so a disabled provider never touches the player's records.
    const PurchaseFacts facts = PurchaseFacts::Read(*_gameData);
    // Days and rank are sent as text but units and amount as numbers, and only one of the two
    // flags goes through ValueText. Altering a conversion changes the type of that property at the
    // service.
    SendToService(provider, "track", "InAppPurchase",
                  {{"Product ID", productID},
                   {"Value", price},
                   {"Value in USD", priceUSD},
                   {"Sale", isSale},
                   {"Currency", currency},
                   {"Current Version", facts.appVersion},
                   {"Country Code", facts.countryCode},
                   {"Days Played", std::to_string(facts.daysPlayed)},
                   {"PlayerRank", std::to_string(facts.playerRank)},
                   {"Total Units Purchased", facts.totalUnitsPurchased},
                   {"Total Amount Spend USD", facts.totalAmountSpendUsd},
                   {"af_customer_user_id", userId},
                   {"isOneTimeOffer", ValueText(isOneTimeOffer)},
                   {"Platform", std::string(Device::Get().PlatformName())}});
}

void MixpanelAnalytic::SetProperty(const std::string& propertyName, const AnalyticValue& value) {
    if (!_enableLog) {
        return;
    }
    // A number or boolean is logged and dropped, so callers convert first, as AnalyticTracking
    // does with std::to_string for its power-up counts.
    if (const auto* text = std::get_if<std::string>(&value)) {
        SendToService(provider, "setPeopleProperty", propertyName, {{"value", *text}});
    } else {
        Log::Info("SetProperty {} Failed", propertyName);
    }
}

} // namespace plinkary
