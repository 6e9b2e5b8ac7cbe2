#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/collections/OrderedMap.h"
#include "round/match/Result.h"

namespace plinkary {

/// The player's tally in one category.
struct TopicStatistic {
    PV_RECORD(TopicStatistic, (), totalScore, totalRound, playedTimes)

    /// No value until a round is complete.
    std::optional<float> AverageScore() const;

    int totalScore = 0;
    int totalRound = 0;
    int playedTimes = 0;
};

/// The player's results against one opponent.
struct ResultStatistic {
    PV_RECORD(ResultStatistic, (), stored)

    void Increase(Result result) { ++stored[result]; }
    int CountResult(Result result) const;
    int Wins() const { return CountResult(Result::Win); }
    int Losses() const { return CountResult(Result::Lose) + CountResult(Result::Resign); }
    int Draws() const { return CountResult(Result::Draw); }
    /// The share of wins, drawn towards a half while there are few results.
    float AverageValue() const;

    OrderedMap<Result, int> stored;
};

/// The tallies by category and by opponent. Its operations leave saving to the caller.
class UserStatisticTracking final : public IProfileData {
public:
    PV_RECORD(UserStatisticTracking, (IProfileData), topics, results)

    using Topics = OrderedMap<std::string, TopicStatistic>;
    using Results = OrderedMap<std::string, ResultStatistic>;

    TopicStatistic& GetOrCreateTopic(const std::string& categoryId) { return topics[categoryId]; }
    void TopicIncreaseScore(const std::string& categoryId, int score);
    void TopicIncreasePlayedTimes(const std::string& categoryId) { ++topics[categoryId].playedTimes; }
    ResultStatistic& GetOrCreateResult(const std::string& opponentId) { return results[opponentId]; }

    /// By category id.
    Topics topics;
    /// By opponent id.
    Results results;
};

} // namespace plinkary
