/*
 * Announces the round length before the start and sets each answer's score from its rarity.
 */
#include "round/modes/handlers/ScoringModeHandler.h"

#include "foundation/math/Saturating.h"

#include <algorithm>

namespace plinkary {

void ScoringModeHandler::OnPreStart(Callback<> callback) {
    OnInitialized.Emit(Seconds(ModeData().timeInARound));
    callback();
}

void ScoringModeHandler::UpdateScoreForAnswer(AnswerViewModel& answer, bool /*isExtraAnswer*/, Seconds /*time*/) {
    // A scale of zero or less counts as 1. As a double, the product can exceed the int range and
    // is then saturated instead of overflowing.
    const double scale = std::max(1, ModeData().scaleValue);
    answer.score = answer.isValidAnswer() ? SaturatingInt(scale * ModeData().GetScoreWithRarity(answer.rarity)) : 0;
}

} // namespace plinkary
