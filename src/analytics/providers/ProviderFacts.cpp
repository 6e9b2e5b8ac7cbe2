/*
 * Collects the app, device and player facts that go with a purchase report, and passes provider
 * calls on to the shared analytics sink.
 */
#include "analytics/providers/ProviderFacts.h"

#include "core/player/UserDayPlayInfo.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "platform/analytics/IAnalyticsSink.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {

// Reads the records anew on each call and copies the values, so the result does not follow later
// changes. The statistic, day-play and profile records must exist, since their pointers are used
// directly.
PurchaseFacts PurchaseFacts::Read(GameData& gameData) {
    const Statistic& statistic = *gameData.GetProfileData<UserStatistic>()->statistic;
    return {.appVersion = Device::Get().appVersion,
            .countryCode = Device::Get().countryCode,
            .daysPlayed = gameData.GetProfileData<UserDayPlayInfo>()->NumberDayPlayed(),
            .playerRank = gameData.GetProfileData<UserProfile>()->profile->userExperience.currentRank,
            .totalUnitsPurchased = statistic.totalPurchased,
            .totalAmountSpendUsd = statistic.totalMoneySpent};
}

void SendToService(std::string_view provider, std::string_view operation, std::string_view name,
                   const AnalyticParams& parameters) {
    AnalyticsServices::Get().sink->Send(provider, operation, name, parameters);
}

} // namespace plinkary
