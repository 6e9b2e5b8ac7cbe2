#pragma once

#include "round/statistics/Statistic.h"
#include "round/statistics/UserStatisticTracking.h"

#include <array>
#include <memory>

namespace plinkary {

class MatchData;

/// The local player's statistics. Other players can read them.
class UserStatistic final : public IProfileData {
public:
    PV_RECORD(UserStatistic, (IProfileData), statistic)
    PV_RECORD_TRAITS(PlayerSummaryCloudData)

    // After a round or a match. These leave saving to the caller.
    void IncreaseAnswers(int common, int uncommon, int rare);
    void IncreasePlayedRound();
    /// Works out the best and the worst category.
    void ChangeTopic(const UserStatisticTracking::Topics& topics);
    /// Works out the totals, and the best and the worst opponent.
    void ChangeResult(const UserStatisticTracking::Results& results);
    /// Records nothing for an unknown category.
    void AddPlayerSkillsData(const std::string& categoryId, int common, int uncommon, int rare, int result,
                             float answersWithBonusPercent);
    /// Once enough rounds are played, the player's own averages replace the configured ones.
    void CheckAndApplyPlayerSkillsStat();
    /// The share found of the common, uncommon and rare answers that `answerRarity` counts.
    static std::array<float, 3> CalculateAnswerRarityPercent(const std::array<int, 4>& answerRarity, int common,
                                                             int uncommon, int rare);

    // These save.
    void AddUsedItem(const std::string& itemId, int quantity);
    void IncreaseCompletedGame();
    void IncreaseGameStarted();
    void IncreaseRoundStarted();
    void IncreaseRewardWatched();
    void IncreaseInterstitialWatched();
    void IncreaseDisputesSent();
    void IncreaseTotalPurchased(std::string_view productId, float price);
    void TrackingSession();
    void TrackingDisputes() { IncreaseDisputesSent(); }
    void TrackingTimeTrialPlayed();
    void SetHightScoreTimeTrial(int score);
    void DisableToastTournament();
    void UpdateVersion();
    /// True only the first time that it is asked about the match's current round.
    bool CheckListAssigned(const MatchData& match);

    /// Both give "extra_time" while too few items have been used.
    std::string GetMostUsedItem() const { return UsedItemAtRank(0); }
    std::string GetMostSecondUsedItem() const { return UsedItemAtRank(1); }
    /// Resolves the two ids that stand for the player's favourite items.
    std::string GetRealItemId(const std::string& itemId) const;
    /// Tells `InventoryHelper` of the favourites.
    void UpdateMostUsedItem(int curentStarAvailable) const;

    /// Both give at least 1.
    int GetAllAdsWatched() const;
    int GetAllAdsWatchedToDay() const;
    bool IsShowToastTournament() const { return statistic->showToastTournament; }

    /// Never null. Shared with the player directory.
    std::shared_ptr<Statistic> statistic = std::make_shared<Statistic>();

private:
    void OnDeserialized();
    std::string UsedItemAtRank(std::size_t rank) const;
};

} // namespace plinkary
