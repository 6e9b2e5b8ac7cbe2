#pragma once

#include "platform/analytics/AnalyticValue.h"

#include <string>
#include <string_view>

namespace plinkary {

class GameData;

/// What the providers read of the app and of the player's saved records when a purchase is reported.
struct PurchaseFacts {
    static PurchaseFacts Read(GameData& gameData);

    std::string appVersion;
    std::string countryCode;
    int daysPlayed = 0;
    int playerRank = 0;
    int totalUnitsPurchased = 0;
    float totalAmountSpendUsd = 0;
};

/// Sends one call to a service's client library.
void SendToService(std::string_view provider, std::string_view operation, std::string_view name,
                   const AnalyticParams& parameters = {});

} // namespace plinkary
