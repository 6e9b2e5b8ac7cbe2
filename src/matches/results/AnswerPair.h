#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "matches/results/AnswerRows.h"

namespace plinkary {

/// One player's half of a row: an answer and the tag with its points.
class AnswerPairItemView final : public Component {
public:
    void Setup(const std::optional<AnswerPairViewData>& data);

private:
    Child<Label> _answer{this, "answerText"};
    Child<Label> _score{this, "answerScore"};
};

/// One row of a round's answers: the local player's on the left, the opponent's on the right.
class AnswerPair final : public Component {
public:
    void Init(const AnswerRow& row);
    void PlayAppearAnim() { _animator->SetTrigger("appear"); }

private:
    Child<AnswerPairItemView> _playerItemView{this, "localAnswer"};
    Child<AnswerPairItemView> _opponentItemView{this, "opponentAnswer"};
    Child<Animator> _animator{this, "animator"};
};

} // namespace plinkary
