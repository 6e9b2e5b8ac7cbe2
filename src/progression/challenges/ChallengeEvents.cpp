/*
 * Answers look-ups on the configured cycles by linear search, and picks the letter that an event
 * gets on its turn in the cycle.
 */
#include "progression/challenges/ChallengeEvents.h"

#include <algorithm>

namespace plinkary {

std::string ChallengeEventTemplate::GetSpecialLetter(int challengeIndex) const {
    if (SpecificLetters.empty()) {
        return {};
    }
    const auto count = static_cast<int>(SpecificLetters.size());
    // The second modulo keeps a negative index in range: with three letters, -1 gives -1 + 3 = 2,
    // the last one, and 4 gives 1.
    return SpecificLetters[static_cast<std::size_t>(((challengeIndex % count) + count) % count)];
}

bool ChallengeObjectives::ContainsReward(std::string_view rewardId) const {
    return Objective1Reward == rewardId || Objective2Reward == rewardId || Objective3Reward == rewardId;
}

const ChallengeCycle* ChallengeEvents::GetChallengeCycle(std::string_view cycleId) const {
    const auto found = std::ranges::find(challengeCycles, cycleId, &ChallengeCycle::cycleId);
    // Points into challengeCycles, so it holds just while the table lives unchanged; of duplicate
    // ids the first wins.
    return found != challengeCycles.end() ? &*found : nullptr;
}

bool ChallengeEvents::ContainsReward(std::string_view rewardId) const {
    return std::ranges::any_of(challengeCycles, [rewardId](const ChallengeCycle& cycle) {
        return std::ranges::any_of(cycle.challenges, [rewardId](const ChallengeEventTemplate& event) {
            return event.ContainsReward(rewardId);
        });
    });
}

} // namespace plinkary
