#pragma once

#include "core/jobs/Job.h"
#include "round/match/MatchData.h"

#include <memory>
#include <string>

namespace plinkary {

class BrainCloudSystem;
class FTUESystem;
struct GameItem;
class GameData;
class IInventory;
class IUserProperties;
class LocalizationSystem;
class MatchManager;
class PVGameDatabase;
class Statistic;
class UserInfoManager;
class UserStatistic;
class UserStatisticTracking;

/// Turns matches, rounds and turns into the player's statistics, leaderboard score and matchmaking attributes.
class StatisticTracker final : public Object {
public:
    /// Subscribes, and publishes the tracker to its `Locator`.
    void Init();
    void UnregisterEvents();

    std::string UserId() const;
    std::shared_ptr<UserStatistic> GetUserStatistic() const;
    std::shared_ptr<UserStatisticTracking> GetUserStatisticTracking() const;
    Statistic& GetStatistic() const;

    bool IsTutorialMatch(const MatchData& match) const;
    /// Whether the opponent resigned before the third round was complete.
    bool IsOpponentConcedeSoon(const MatchData& match) const;
    /// Sends the attributes by which other players find this one.
    void updatePlayRankToBC();

private:
    void OnNewMatch();
    void OnNewRound();
    void OnCompleteTurn(const MatchPtr& match, const RoundPtr& round);
    void OnCompleteRound(const MatchPtr& match, const RoundPtr& round);
    void OnCompleteMatch(const MatchPtr& match);
    void OnInventoryChanged(const GameItem& item, int quantityDelta);
    void RecordAnswers(const RoundData& round, const RoundPlayerData& turn);
    void SaveRecords() const;

    Inject<GameData> _gameData{this};
    Inject<MatchManager> _matchManager{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<IInventory> _inventory{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<FTUESystem> _ftueSystem{this};
    Inject<IUserProperties> _analytics{this};
    Inject<LocalizationSystem> _localization{this};
};

/// Creates and binds the tracker, in place of the one from before a restart.
class InitStatisticTrackerJob final : public Job {
    void Execute() override;
};

} // namespace plinkary
