#pragma once

#include "round/categories/Category.h"
#include "round/judging/AnswerViewModel.h"
#include "round/modes/BonusScores.h"

#include <vector>

namespace plinkary {

/// Follows a round. A listener overrides what it cares about.
class ICoreGameListener {
public:
    virtual ~ICoreGameListener() = default;

    /// The category is settled and every start hook has finished.
    virtual void OnNewRound(const CategoryPtr& /*category*/) {}
    /// The answer is stored, as the last of the round, and has its score. Its bonuses come afterwards.
    virtual void OnAnswerResult(const AnswerViewModel& /*answer*/, bool /*isExtraAnswer*/) {}
    /// The bonus hooks gave the answer this bonus, or changed its score (then with an empty record).
    virtual void OnScoreBonus(const AnswerViewModel& /*answer*/, const BaseBonusScores& /*bonusScores*/) {}
    /// The category's last missing answer was found.
    virtual void OnNoMoreAnswer() {}
    virtual void OnDuplicatedAnswer(const AnswerViewModel& /*answer*/) {}
    /// A time trial has moved to its next category.
    virtual void OnNextRound(bool /*finished*/, bool /*isExtraAnswer*/) {}
    virtual void OnEndRound(const std::vector<AnswerViewModel>& /*results*/, const BonusScoresList& /*bonusScores*/) {}
};

} // namespace plinkary
