#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleBurst.h"
#include "round/judging/AnswerViewModel.h"
#include "round/screen/answers/ComboBonusView.h"

namespace plinkary {

/// One row of the answer list: an answer with its score and bonuses, or a combo that waits for the next answer.
class AnswerView final : public Component {
public:
    void UpdateContent(const AnswerViewModel& judged, Color answerColor, bool showAlternativeBG, bool isExtraAnswer);
    void UpdateComboBonus(int combo, bool showAlternativeBG);

    void UpdateScore(int score);
    void UpdateFirstLetterScore(int score);
    /// The quick-draw badge.
    void UpdateBonusScore(int score, Color bonusColor);
    void UpdateAcardeBonusScore(int score);

    void OnDuplicated();
    void OnHideView();

    const AnswerViewModel& GetAnswer() const { return _answer; }
    bool IsShowAsCombo() const { return _isShowAsCombo; }
    /// The combo is over: its total stays on this row, and no answer takes the row over.
    void KeepCombo() { _isShowAsCombo = false; }

private:
    void Awake() override;

    void HideComboGroup();
    void ShowAnswerComplete();
    void ShowScore();
    void ShowScoreComplete();

    /// A badge before the score, made on first use; `before` is the sibling it goes ahead of.
    /// `kind` is the badge's template, so that it is made with its own look rather than changed to it.
    Label& MakeBadge(Node& before, std::string_view kind, const char* name);

    std::u32string ShownText() const;
    /// Question marks stand for the letters after the first `revealed`.
    void TurnToHiddenAnswer(std::size_t revealed = 0);
    Routine RevealLetters();

    Child<Label> _labelAnswer{this, "answer"};
    Child<Label> _scoreLabel{this, "score"};
    Child<Node> _content{this, "content"};
    Child<Node> _scoreSlot{this, "scoreSlot"};
    Child<Animator> _animator{this, "animator"};
    // Most rows show none of these, and making them all with every row would cost more than the rest of an answer.
    Handle<Label> _quickDrawScoreLabel;
    Handle<Label> _acardeBonusScoreLabel;
    Handle<ComboBonusView> _comboBonusGroup;
    Handle<ParticleBurst> _sparks;

    AnswerViewModel _answer;
    Tween _blink;
    bool _isExtraAnswer = false;
    bool _isShowAsCombo = false;
    bool _hasQuickDraw = false;
    bool _hasAcardeBonus = false;
};

} // namespace plinkary
