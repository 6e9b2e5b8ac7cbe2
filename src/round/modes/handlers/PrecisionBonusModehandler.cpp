/*
 * Turns the valid answers of a finished round into a percentage of the category's answers and pays
 * the score of the first range that holds it.
 */
#include "round/modes/handlers/PrecisionBonusModehandler.h"

#include "core/config/PVGameDatabase.h"
#include "round/categories/CategoryDB.h"
#include "round/match/RoundData.h"

#include <algorithm>

namespace plinkary {

void PrecisionBonusModehandler::EndRound(const std::vector<AnswerViewModel>& results, BonusScoresList& bonusScores) {
    const CategoryPtr category = _database->Get<CategoryDB>()->GetCategoryById(_roundData->categoryId);
    // An empty category would make the ratio below a division by zero.
    if (!category || category->answers.empty()) {
        return;
    }
    const auto found = std::ranges::count_if(results, &AnswerViewModel::isValidAnswer);
    const float ratio = static_cast<float>(found) * 100 / static_cast<float>(category->answers.size());

    const auto& ranges = ModeData().scoreRanges;
    // The upper bound is excluded. Finding 3 of 8 gives 37.5, which fits a row from 25 to 50,
    // while a full 100 needs a row whose max is above 100.
    const auto range =
        std::ranges::find_if(ranges, [&](const auto& row) { return row.min <= ratio && ratio < row.max; });
    if (range != ranges.end()) {
        const auto record = FindOrAddBonus<PrecisionBonusScore>(bonusScores);
        record->ratio = static_cast<int>(ratio);
        record->answerBonusScores = {{BonusScoreData::wholeRound, range->score}};
    }
}

} // namespace plinkary
