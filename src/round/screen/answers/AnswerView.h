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

private:
    void Awake() override;

    void HideComboGroup();
    void ShowAnswerComplete();
    void ShowScore();
    void ShowScoreComplete();

    std::u32string ShownText() const;
    /// Question marks stand for the letters after the first `revealed`.
    void TurnToHiddenAnswer(std::size_t revealed = 0);
    Routine RevealLetters();

    Child<Label> _labelAnswer{this, "answer"};
    Child<Label> _scoreLabel{this, "score"};
    Child<Label> _quickDrawScoreLabel{this, "quickDrawScore"};
    Child<Label> _acardeBonusScoreLabel{this, "arcadeScore"};
    Child<ComboBonusView> _comboBonusGroup{this, "combo"};
    Child<ParticleBurst> _sparks{this, "sparks"};
    Child<Animator> _animator{this, "animator"};
    Child<Animator> _animatorQuickDraw{this, "quickDrawAnimator"};
    Child<Animator> _animatorAcarde{this, "arcadeAnimator"};

    AnswerViewModel _answer;
    Tween _blink;
    bool _isExtraAnswer = false;
    bool _isShowAsCombo = false;
    bool _hasQuickDraw = false;
    bool _hasAcardeBonus = false;
};

} // namespace plinkary
