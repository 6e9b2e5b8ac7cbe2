#pragma once

#include "analytics/tracking/IStoryAnalytics.h"
#include "analytics/tracking/ITournamentAnalytics.h"
#include "core/Param.h"
#include "core/inventory/IInventory.h"
#include "engine/scene/Component.h"
#include "platform/analytics/AnalyticValue.h"

#include <array>

namespace plinkary {

class AnalyticManager;
class FTUE_AnalyticData;
class GameData;
class GameEventManager;
class GeneralAnalyticData;
class MatchData;
class PVGameDatabase;
enum class RateMeInteraction;
class Statistic;
class UserInfoManager;
class UserStatistic;

/// Turns what happens in the game into analytics events: game events, changes of currencies and power-ups, the
/// first-time steps, sessions and the results of rounds. It keeps the counts that these reports rest on, so it runs
/// whether or not any analytics service does.
class AnalyticTracking final : public Component {
public:
    static constexpr std::array<std::string_view, 5> evenRoundCompletetNames = {
        "FTUE7_1stRoundCompleted", "FTUE7_2ndRoundCompleted", "FTUE7_3rdRoundCompleted", "FTUE7_4thRoundCompleted",
        "FTUE7_5thRoundCompleted"};

private:
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void OnEvent(int eventId, const Param& data);
    void CheckVersion();

    // Game events that are neither steps nor results.
    void TrackGame(int eventId, const Param& data);
    void TrackInterface(int eventId, const Param& data);
    void TrackAds(int eventId, const Param& data);
    void TrackTopics(int eventId, const Param& data);
    void OnDispute(const Param& data);
    void OnRateMe(RateMeInteraction interaction);
    void OnAssign(std::string_view eventName, std::string_view kind, const Param& data, bool withCompletedCounts);
    void OnAdWatched(int eventId, const Param& data);
    void OnStory(bool completed);
    void OnCurrencyChanged(const InventoryItem& item, int change, const InventoryUpdateSource& source);
    void OnItemChanged(const InventoryItem& item, int change, const InventoryUpdateSource& source);
    void OnStarChanged(const InventoryItem& item, int change, const InventoryUpdateSource& source);

    // First-time steps, sessions and user properties.
    void TrackStep(int eventId, const Param& data);
    void ReportStep(const std::string& step, std::string_view label);
    void OnInviteFriends();
    void TrackRoundStep(const MatchData& match);
    void StartSession();
    void ReportDailyEvents(int savedCoins);
    void OnRoundStars(const MatchData& match);
    void SetStarProperty();

    // Results of games and rounds.
    void OnStartNewGame(const Param& data);
    void OnListAssigned(const MatchData& match);
    void OnCompleteRound(const MatchData& match);
    void OnTimeTrialComplete(const MatchData& match);
    void ReportTournamentRound(AnalyticParams params, const std::string& won,
                               const ITournamentAnalytics::Tournament& tournament);
    std::string GetTournamentName(const std::string& matchId) const;

    // Values of the player's records, as they are now.
    Statistic& Stat() const;
    std::shared_ptr<UserStatistic> Statistics() const;
    int DaysPlayed() const;
    int PlayerRank() const;
    int Coins() const;
    int SavedCoins() const;
    std::shared_ptr<FTUE_AnalyticData> FtueData() const;
    std::shared_ptr<GeneralAnalyticData> AnalyticData() const;

    // The property sets that several events share.
    void AddBaseSet(AnalyticParams& params) const;
    void AddStartedCounts(AnalyticParams& params) const;
    void AddCompletedCounts(AnalyticParams& params) const;
    void AddTimeTrialCounts(AnalyticParams& params) const;

    Inject<AnalyticManager> _analytic{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<GameData> _gameData{this};
    Inject<IInventory> _inventory{this};
    Inject<UserInfoManager> _userManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<ITournamentAnalytics> _tournaments{this};
    Inject<IStoryAnalytics> _story{this};

    bool _openFromNotification = false;
    int _lastEvent = -1;
    bool _isFirstTimeMainMenuOpen = true;
};

} // namespace plinkary
