/*
 * Shows one row of the answer list, which is either a judged answer or a combo that a later answer
 * may take over. The update methods fill in texts and flags and fire animator triggers, and the
 * animator's events then lead on from the answer to its score and from there to the bonus badges.
 * An extra answer takes a detour in which its letters are uncovered one by one. Badges, sparks and
 * the combo view are created when first needed and then reused.
 */
#include "round/screen/answers/AnswerView.h"

#include "engine/scene/Templates.h"
#include "engine/widgets/Markup.h"
#include "foundation/json/Json.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "round/categories/Answer.h"

namespace plinkary {

namespace {

constexpr Color incorrectColor{0.5f, 0.5f, 0.5f, 1};
/// More than a row can show. A wrong answer is whatever was typed, and laying all of that out could take long.
constexpr int longestShownText = 100;

// A gain gets a plus sign and a loss brings its own minus: 5 gives "+5", 0 gives "0" and -2 gives
// "-2".
std::string ScoreText(int score) {
    return (score > 0 ? "+" : "") + std::to_string(score);
}

} // namespace

void AnswerView::Awake() {
    _animator->On("ShowAnswerComplete", this, &AnswerView::ShowAnswerComplete);
    _animator->On("HideComboGroup", this, &AnswerView::HideComboGroup);
    _animator->On("ShowScoreComplete", this, &AnswerView::ShowScoreComplete);
}

void AnswerView::UpdateContent(const AnswerViewModel& judged, Color answerColor, bool showAlternativeBG,
                               bool isExtraAnswer) {
    _answer = judged;
    _isExtraAnswer = isExtraAnswer;

    Node& row = GetNode();
    row.Set("alternative", showAlternativeBG);
    row.Set("hasAnswer", true);
    row.Set("valid", _answer.isValidAnswer());
    row.Set("scoreColor", _answer.state == AnswerViewModel::State::incorrect ? incorrectColor : answerColor);
    UpdateScore(_answer.getScore());
    if (isExtraAnswer) {
        TurnToHiddenAnswer();
    } else {
        _labelAnswer->SetText(ToUtf8(ShownText()));
    }
    // The row stops being a combo here, so AnswerList will not hand it to the next answer as well.
    // Its animation goes by way of HideComboGroup before the score is shown.
    if (std::exchange(_isShowAsCombo, false)) {
        _animator->SetTrigger("ShowAndHideCombo");
        Animator::Of(_comboBonusGroup->GetNode())->SetTrigger("Hide");
    } else {
        _animator->SetTrigger("ShowAnswer");
    }
}

void AnswerView::UpdateComboBonus(int combo, bool showAlternativeBG) {
    _isShowAsCombo = true;
    GetNode().Set("alternative", showAlternativeBG);
    if (!_comboBonusGroup) {
        _comboBonusGroup = &Instantiate<ComboBonusView>(GetNode());
    }
    _comboBonusGroup->SetActive(true);
    _comboBonusGroup->UpdateContent(combo);
    Animator::Of(_comboBonusGroup->GetNode())->SetTrigger("Show");
}

void AnswerView::UpdateScore(int score) {
    _scoreLabel->SetText(ScoreText(score));
}

void AnswerView::UpdateFirstLetterScore(int score) {
    // Kept in the answer too, so that the stored answer agrees with the label. The firstLetter
    // flag set below also earns a valid answer its sparks, if it is there before ShowScore runs.
    _answer.score = score;
    UpdateScore(score);
    GetNode().Set("firstLetter", true);
}

void AnswerView::UpdateBonusScore(int score, Color bonusColor) {
    _hasQuickDraw = true;
    if (!_quickDrawScoreLabel) {
        // The quick-draw badge comes before the arcade one.
        _quickDrawScoreLabel = &MakeBadge(_acardeBonusScoreLabel ? _acardeBonusScoreLabel->GetNode() : *_scoreSlot,
                                          "AnswerBadge", "quickDrawScore");
    }
    _quickDrawScoreLabel->GetNode().Set("color", bonusColor);
    _quickDrawScoreLabel->SetText(ScoreText(score));
    _quickDrawScoreLabel->GetNode().Set("pictureSettled", true);
}

void AnswerView::UpdateAcardeBonusScore(int score) {
    _hasAcardeBonus = true;
    // Placed directly before the score, and so after a quick-draw badge that is already there.
    // Whichever badge is made first, the row reads quick draw, arcade, score.
    if (!_acardeBonusScoreLabel) {
        _acardeBonusScoreLabel = &MakeBadge(*_scoreSlot, "ArcadeBadge", "arcadeScore");
    }
    _acardeBonusScoreLabel->SetText("+" + std::to_string(score));
    _acardeBonusScoreLabel->GetNode().Set("pictureSettled", true);
}

Label& AnswerView::MakeBadge(Node& before, std::string_view kind, const char* name) {
    Label& badge = Instantiate<Label>(*_content, kind);
    badge.GetNode().SetName(name);
    // The new badge takes the index of the node it should precede and pushes that one back: with
    // the score at 1, the badge becomes 1 and the score 2.
    badge.GetNode().SetSiblingIndex(before.SiblingIndex());
    return badge;
}

void AnswerView::OnDuplicated() {
    // A blink cut short can leave the label half faded, so it is made opaque before the next
    // begins. The sequence starts and ends opaque, and so does each loop, forwards or backwards.
    _blink.Kill();
    _labelAnswer->GetNode().SetAlpha(1);
    _blink = Sequence(this)
                 .Append(Tween::Fade(this, _labelAnswer, 0, 0.4s))
                 .Append(Tween::Fade(this, _labelAnswer, 1, 0.25s))
                 .SetLoops(3, LoopType::Yoyo);
}

void AnswerView::OnHideView() {
    _animator->SetTrigger("Hide");
}

void AnswerView::HideComboGroup() {
    _comboBonusGroup->SetActive(false);
    // A row that was a combo joins the ordinary path here, so its score or hidden letters follow
    // as for other answers.
    ShowAnswerComplete();
}

void AnswerView::ShowAnswerComplete() {
    if (_isExtraAnswer) {
        StartCoroutine(RevealLetters());
    } else {
        ShowScore();
    }
}

void AnswerView::ShowScore() {
    _animator->SetTrigger("ShowScore");
    // Sparks are for valid answers that are at least rare or carry the first-letter bonus.
    if (_answer.isValidAnswer() && (_answer.rarity >= Answer::Rarity::rare || GetNode().Get<bool>("firstLetter"))) {
        if (!_sparks) {
            _sparks = &Instantiate<ParticleBurst>(*_scoreSlot, "AnswerSparks");
            // Behind the score, as the score's own burst.
            _sparks->GetNode().SetSiblingIndex(0);
        }
        _sparks->Play();
    }
}

void AnswerView::ShowScoreComplete() {
    const auto showQuickDraw = [this] { Animator::Of(_quickDrawScoreLabel->GetNode())->SetTrigger("appear"); };
    if (_hasAcardeBonus) {
        Animator::Of(_acardeBonusScoreLabel->GetNode())->SetTrigger("appear");
    }
    // With both badges the quick draw follows 0.3 s after the arcade one; alone it appears at
    // once. The flags must be set before this event, as it is what makes the badges appear.
    if (_hasQuickDraw && _hasAcardeBonus) {
        After(0.3s, showQuickDraw);
    } else if (_hasQuickDraw) {
        showQuickDraw();
    }
}

std::u32string AnswerView::ShownText() const {
    // Cut first and converted afterwards, so that the reveal counts whole code points and not
    // bytes.
    return ToUtf32(Utf16Substring(_answer.answer, 0, longestShownText));
}

// With two letters revealed, "Paris" becomes "Pa" followed by three question marks in the hidden
// colour. The revealed part is escaped because the label now reads markup. The count must not
// exceed the text's length, or the subtraction would wrap around.
void AnswerView::TurnToHiddenAnswer(std::size_t revealed) {
    const std::u32string text = ShownText();
    _labelAnswer->GetNode().Set("markup", true);
    _labelAnswer->SetText(Format("{0}<color=#{1}>{2}</color>", Markup::Escape(ToUtf8(text.substr(0, revealed))),
                                 GetNode().Get<Color>("hiddenAnswerColor").ToHexRgb(),
                                 std::string(text.size() - revealed, '?')));
}

Routine AnswerView::RevealLetters() {
    // Starts at one, as UpdateContent has already shown the text fully hidden. Five letters take
    // five frames, and an empty text goes straight on to the score.
    for (std::size_t revealed = 1, length = ShownText().size(); revealed <= length; ++revealed) {
        TurnToHiddenAnswer(revealed);
        co_await NextFrame();
    }
    ShowScore();
}

} // namespace plinkary
