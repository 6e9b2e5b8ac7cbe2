/*
 * Turns the stored tallies into averages, and adds a round's score to its category, whose entry is
 * created on first use.
 */
#include "round/statistics/UserStatisticTracking.h"

#include "foundation/collections/Lists.h"
#include "foundation/math/Saturating.h"

namespace plinkary {

std::optional<float> TopicStatistic::AverageScore() const {
    if (totalRound == 0) {
        return std::nullopt;
    }
    return static_cast<float>(totalScore) / static_cast<float>(totalRound);
}

int ResultStatistic::CountResult(Result result) const {
    return ValueOr(stored, result);
}

float ResultStatistic::AverageValue() const {
    // Equals (wins + 1) / (all results + 2): no results give 0.5, and 3 wins with 1 loss give 4/6,
    // about 0.67.
    return 1 / (static_cast<float>(Losses() + Draws() + 1) / static_cast<float>(Wins() + 1) + 1);
}

void UserStatisticTracking::TopicIncreaseScore(const std::string& categoryId, int score) {
    TopicStatistic& topic = topics[categoryId];
    topic.totalScore = SaturatingAdd(topic.totalScore, score);
    ++topic.totalRound;
}

} // namespace plinkary
