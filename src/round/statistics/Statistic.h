#pragma once

#include "foundation/collections/OrderedMap.h"
#include "foundation/time/DateTime.h"
#include "round/statistics/PlayerSkills.h"

#include <set>

namespace plinkary {

/// The counters of one UTC day.
struct UserDailyTracking {
    PV_RECORD(UserDailyTracking, (), gameStarted, gameCompleted, roundStarted, roundCompleted, interstitialWatched,
              rewardWatched, playedTimeTrial, sessionStarted, totalIAPCompleted, dateTracking)

    int gameStarted = 0;
    int gameCompleted = 0;
    int roundStarted = 0;
    int roundCompleted = 0;
    int interstitialWatched = 0;
    int rewardWatched = 0;
    int playedTimeTrial = 0;
    int sessionStarted = 0;
    int totalIAPCompleted = 0;
    DateTime dateTracking;
};

/// One finished time trial.
struct TimeTrialMatchRecord {
    PV_RECORD(TimeTrialMatchRecord, (), PlayedTime, Score, TimePlayedAt)

    /// In seconds.
    int PlayedTime = 0;
    int Score = 0;
    /// In UTC.
    DateTime TimePlayedAt{};
};

/// A player's lifetime and daily counters. Nothing here saves: `UserStatistic` does.
class Statistic {
public:
    PV_RECORD(Statistic, (), wins, losses, draws, commonAnswers, unCommonAnswers, rareAnswers, isFirstLaunch,
              leaderboardScore, showToastTournament, leaderboardTimeTrialScore, leaderboardTimeTrialScoreDeprecated,
              leaderboardTimeTrialTotalPlayTime, leaderboardTimeTrial, dailyBestScore, leaderboardRank,
              hasPlayFirstMatch, isFirstWon, isFirstLost, isFirstRoundWon, isFirstRoundLost, wonTopics, lostTopics,
              isFirstTournamentWon, isFirstTournamentLost, isFirstTournamentRoundWon, isFirstTournamentRoundLost,
              tournamentWonTopics, tournamentLostTopics, bestTopic, worstTopic, bestOpponent, worstOpponent,
              playedRound, playedGame, startGame, startRound, totalScore, version, rewardAdsWatched,
              interstitialAdsWatched, sessionTotal, disputesSent, timeTrialPlayed, timeTrialHighScore, totalPurchased,
              totalMoneySpent, usedItems, playerSkills, userDailyTracking, matchListAssign)

    static constexpr std::size_t TIME_TRIAL_LEADERBOARD_MAX = 20;

    int GetTotalMatch() const;
    /// A draw counts as half a win.
    float GetWinRatio() const;

    /// Enters a time trial in both lists. One without a score is ignored, and answers false.
    bool RecordMatch(const TimeTrialMatchRecord& record);
    bool HasTimeTrialLeaderboard() const { return !leaderboardTimeTrial.empty(); }
    /// Both with the highest score first.
    std::vector<TimeTrialMatchRecord> GetLeaderboardTimeTrial() const;
    /// The runs of the last 24 hours; older ones are forgotten.
    std::vector<TimeTrialMatchRecord> GetDailyBest();

    // Each starts a new day first when the device's UTC date has changed.
    void TrackingRoundCompletedDaily() { ++Today().roundCompleted; }
    void TrackingGameCompletedDaily() { ++Today().gameCompleted; }
    void TrackingGameStartedDaily() { ++Today().gameStarted; }
    void TrackRoundStartedDaily() { ++Today().roundStarted; }
    void TrackingRewardDaily() { ++Today().rewardWatched; }
    void TrackingInterstitialDaily() { ++Today().interstitialWatched; }
    void TrackingSessionDaily() { ++Today().sessionStarted; }
    void TrackingTimeTrialDaily() { ++Today().playedTimeTrial; }
    void TrackingPurchaseDaily() { ++Today().totalIAPCompleted; }
    void ResetUserDailyTracking();
    /// To be asked after the session has been counted.
    bool IsFirstSessionOfTheDay() const { return userDailyTracking.sessionStarted < 2; }

    int wins = 0;
    /// Resignations included.
    int losses = 0;
    int draws = 0;
    int commonAnswers = 0;
    int unCommonAnswers = 0;
    int rareAnswers = 0;
    bool isFirstLaunch = true;
    int leaderboardScore = 0;
    bool showToastTournament = true;
    int leaderboardTimeTrialScore = 0;
    int leaderboardTimeTrialScoreDeprecated = 0;
    int leaderboardTimeTrialTotalPlayTime = 0;
    /// The best time trials, and the latest.
    std::vector<TimeTrialMatchRecord> leaderboardTimeTrial;
    std::vector<TimeTrialMatchRecord> dailyBestScore;
    int leaderboardRank = 0;
    bool hasPlayFirstMatch = false;

    // What analytics has yet to report for the first time.
    bool isFirstWon = true;
    bool isFirstLost = true;
    bool isFirstRoundWon = true;
    bool isFirstRoundLost = true;
    std::set<std::string> wonTopics;
    std::set<std::string> lostTopics;
    bool isFirstTournamentWon = true;
    bool isFirstTournamentLost = true;
    bool isFirstTournamentRoundWon = true;
    bool isFirstTournamentRoundLost = true;
    std::set<std::string> tournamentWonTopics;
    std::set<std::string> tournamentLostTopics;

    /// Category ids, despite the names.
    std::string bestTopic;
    std::string worstTopic;
    /// Player ids: empty before the first result, and no value when nobody qualifies.
    std::optional<std::string> bestOpponent = "";
    std::optional<std::string> worstOpponent = "";
    int playedRound = 0;
    int playedGame = 0;
    int startGame = 0;
    int startRound = 0;
    int totalScore = 0;
    std::string version;
    int rewardAdsWatched = 0;
    int interstitialAdsWatched = 0;
    int sessionTotal = 0;
    int disputesSent = 0;
    int timeTrialPlayed = 0;
    int timeTrialHighScore = 0;
    int totalPurchased = 0;
    float totalMoneySpent = 0;
    OrderedMap<std::string, int> usedItems;
    PlayerSkills playerSkills;
    UserDailyTracking userDailyTracking;
    std::vector<std::string> matchListAssign;

private:
    UserDailyTracking& Today();
    void AddToBestList(const TimeTrialMatchRecord& record);
    void AddToDailyList(const TimeTrialMatchRecord& record);
};

} // namespace plinkary
