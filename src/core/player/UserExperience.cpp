/*
 * Keeps a rank and its total experience in step with the threshold table, where the rank is an
 * index into the table. Adding derives the rank from the total, while the check trusts the rank
 * and corrects the total.
 */
#include "core/player/UserExperience.h"

#include "core/player/RankThresholds.h"
#include "foundation/Random.h"

#include <algorithm>
#include <cmath>

namespace plinkary {

void UserExperience::AddExperience(float addAmount) {
    SelfInit();
    const std::vector<float>& thresholds = RankThresholds::Current();
    const int highestRank = static_cast<int>(thresholds.size()) - 1;
    if (currentRank == highestRank) {
        return;
    }
    totalXp += std::abs(addAmount);
    // The rank is the index before the first threshold above the total. With thresholds 0, 0, 100,
    // 250 and a total of 120, that is index 3, so rank 2. When none is above, the end iterator
    // gives the highest rank.
    const auto next = std::ranges::find_if(thresholds, [this](float threshold) { return threshold > totalXp; });
    currentRank = static_cast<int>(next - thresholds.begin()) - 1;
}

void UserExperience::CheckRankAndExperience() {
    SelfInit();
    const std::vector<float>& thresholds = RankThresholds::Current();
    // The stored rank may come from a longer table.
    const std::size_t last = thresholds.size() - 1;
    const std::size_t rank = std::min(static_cast<std::size_t>(currentRank), last);
    // The small margin keeps a total that rounding put just above the next threshold. At the last
    // rank both bounds are the same threshold.
    if (totalXp < thresholds[rank] || totalXp > thresholds[std::min(rank + 1, last)] + 0.001f) {
        totalXp = thresholds[rank];
    }
}

void UserExperience::SelfInit() {
    if (currentRank < minRank) {
        *this = {};
    }
}

void UserExperience::RandomRank() {
    const std::vector<float>& thresholds = RankThresholds::Current();
    currentRank = Random::Range(0, static_cast<int>(thresholds.size()) - 2);
    const auto rank = static_cast<std::size_t>(currentRank);
    totalXp = Random::Range(thresholds.at(rank), thresholds.at(rank + 1));
}

} // namespace plinkary
