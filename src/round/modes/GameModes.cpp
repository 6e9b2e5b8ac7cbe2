/*
 * Looks up points, bonus time and multipliers in the modes' tables; if a rarity has two rows, the
 * first counts.
 */
#include "round/modes/GameModes.h"

#include <algorithm>

namespace plinkary {

int ScoringMode::GetScoreWithRarity(int rarity) const {
    const auto row = std::ranges::find(scores, rarity, &ScoreModel::rarity);
    return row == scores.end() ? 0 : row->score;
}

int TimeTrialMode::GetTimeBonusWithRarity(int rarity) const {
    const auto row = std::ranges::find(bonuses, rarity, &TimeTrialModel::rarity);
    return row == bonuses.end() ? 0 : row->bonusTime;
}

float ArcadeComboBonusMode::GetMultiplier(int combo) const {
    if (listMultiplierValue.empty()) {
        return 0;
    }
    // With three entries, combo 5 reads index 2 and combo -1 reads index 0. Clamping must precede
    // the cast, which would turn -1 into a huge index.
    return listMultiplierValue[std::min(static_cast<std::size_t>(std::max(combo, 0)), listMultiplierValue.size() - 1)];
}

} // namespace plinkary
