/*
 * Builds the experience curve and answers lookups by rank, mode, reward and page.
 * `GenerateAllXpRequired` comes first, since the total and progress queries read the sums it
 * builds. A rank is used directly as a table index, and a missing entry gives 0, null, -1 or
 * false, not an error.
 */
#include "matches/ranks/Ranks.h"

#include "core/player/UserExperience.h"

#include <algorithm>
#include <stdexcept>

namespace plinkary {

void Ranks::GenerateAllXpRequired() {
    const int firstGenerated = multiplierMarks.empty() ? 0 : multiplierMarks.front().activateRank;
    // A first mark of at least 1 guarantees an entry for `back()` to multiply below.
    if (firstGenerated < 1 || std::ssize(xpRequired) < firstGenerated) {
        throw std::invalid_argument("ranks: xpRequired needs an entry for every rank below the first multiplier mark");
    }
    // Drops entries from the first mark on, so a second run gives the same curve. With a first
    // mark at 7, ranks 0 to 6 stay and rank 7 is computed from rank 6.
    xpRequired.resize(static_cast<std::size_t>(firstGenerated));
    auto mark = multiplierMarks.begin();
    while (std::ssize(xpRequired) <= maxRank) {
        xpRequired.push_back(mark->multiplier * xpRequired.back());
        // The size is the next rank to compute: once ranks 0 to 12 exist it is 13, and a mark at
        // 13 takes over. At most one mark is passed per entry, which is why they must ascend.
        if (mark + 1 != multiplierMarks.end() && std::ssize(xpRequired) >= (mark + 1)->activateRank) {
            ++mark;
        }
    }

    // The entry of rank 0 is not counted: {0, 100, 150} sums to {0, 100, 250}.
    totalXpRequired = {0};
    for (std::size_t rank = 1; rank < xpRequired.size(); ++rank) {
        totalXpRequired.push_back(totalXpRequired.back() + xpRequired[rank]);
    }
}

float Ranks::GetExperienceBasedOnType(ExperienceType type) const {
    const auto gain = std::ranges::find(experienceGainPerType, type, &ExperienceTypeGain::type);
    return gain == experienceGainPerType.end() ? 0 : gain->value;
}

float Ranks::GetTotalXpRequired(int currentRank) const {
    // A negative rank turns into a huge index here, so the one bound check covers both ends.
    const auto rank = static_cast<std::size_t>(currentRank);
    return rank < totalXpRequired.size() ? totalXpRequired[rank] : 0;
}

float Ranks::GetProgress(const UserExperience& experience) const {
    // The highest rank has no next total to measure against. An empty table also ends here, as its
    // signed size less one is -1.
    if (experience.currentRank >= std::ssize(totalXpRequired) - 1) {
        return 1;
    }
    const float start = GetTotalXpRequired(experience.currentRank);
    const float length = GetTotalXpRequired(experience.currentRank + 1) - start;
    // With totals of 100 and 250, an experience of 175 gives 75 / 150 = 0.5. A step of no length
    // gives 0 and avoids the division.
    return length > 0 ? std::clamp((experience.totalXp - start) / length, 0.0f, 1.0f) : 0;
}

const RankUpReward* Ranks::GetRankUpReward(int currentRank) const {
    const auto rank = static_cast<std::size_t>(currentRank);
    return rank < rankUpReward.size() && !rankUpReward[rank].id.empty() ? &rankUpReward[rank] : nullptr;
}

int Ranks::GetRankToUnlockReward(std::string_view rewardId) const {
    // The lowest rank wins when several give the same item.
    const auto reward = std::ranges::find(rankUpReward, rewardId, &RankUpReward::id);
    return reward == rankUpReward.end() ? -1 : static_cast<int>(reward - rankUpReward.begin());
}

std::vector<std::string> Ranks::GetListPageNameConfig() const {
    std::vector<std::string> names;
    for (const RankPageUnlock& page : rankPageUnlock) {
        names.push_back(page.PageName);
    }
    return names;
}

bool Ranks::IsUnlockPage(std::string_view pageName, int currentRank) const {
    const int needed = GetRankToUnlockPage(pageName);
    // Without the first test, the -1 of an unknown page would count as reached.
    return needed >= 0 && currentRank >= needed;
}

int Ranks::GetRankToUnlockPage(std::string_view pageName) const {
    const auto page = std::ranges::find(rankPageUnlock, pageName, &RankPageUnlock::PageName);
    return page == rankPageUnlock.end() ? -1 : page->RankUnlock;
}

} // namespace plinkary
