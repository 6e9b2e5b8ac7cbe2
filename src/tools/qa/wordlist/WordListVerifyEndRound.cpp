/*
 * Runs the rating screen shown after a play-test round. Two rows of toggles give the scores, a
 * pair of buttons folds the menu away and back, and replay or exit closes the screen with a Result
 * for whoever listens to its hiding. Transitions of the round screen also scale the whole node,
 * apart from the folding, so a folded menu is still folded when the round screen returns.
 */
#include "tools/qa/wordlist/WordListVerifyEndRound.h"

#include "round/screen/CoreGameUI.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void WordListVerifyEndRound::Awake() {
    ConnectRatings(_funScores);
    ConnectRatings(_hardScores);
    _buttonShow->onClick.Connect(this, [this] { ShowMenu(true); });
    _buttonHide->onClick.Connect(this, [this] { ShowMenu(false); });
    _buttonReplay->onClick.Connect(this, [this] { HideWithResult(true); });
    _buttonExit->onClick.Connect(this, [this] { HideWithResult(false); });
    ShowMenu(true);
}

void WordListVerifyEndRound::ConnectRatings(Ratings& ratings) {
    for (Child<Toggle>& toggle : ratings) {
        Toggle* const chosen = toggle.Get();
        // The row is captured by reference, which holds because both rows are members of this
        // screen.
        toggle->onValueChanged.Connect(this, [&ratings, chosen](bool on) {
            if (!on) {
                return;
            }
            for (Child<Toggle>& other : ratings) {
                if (other.Get() != chosen) {
                    // Set without notifying, so one tap does not set off a change event for the
                    // other toggles. Switching the chosen one off leaves the row empty, which
                    // counts as no rating.
                    other->SetIsOnWithoutNotify(false);
                }
            }
        });
    }
}

void WordListVerifyEndRound::Start() {
    // The menu appears as the round screen begins to enter and goes once its exit has finished, so
    // it stays visible through both transitions.
    _uiManager->onTransitionEnter.Begin.Connect(
        this, [this](const UIBuilderPtr& builder, BaseUI* ui) { OnTransitionStart(builder, ui, true); });
    _uiManager->onTransitionExit.Finish.Connect(
        this, [this](const UIBuilderPtr& builder, BaseUI* ui) { OnTransitionStart(builder, ui, false); });
}

void WordListVerifyEndRound::OnTransitionStart(const UIBuilderPtr& /*builder*/, BaseUI* ui, bool entering) {
    // Other screens, and a null one, fail the cast and change nothing.
    if (dynamic_cast<CoreGameUI*>(ui)) {
        GetNode().SetScale(entering ? 1.0f : 0.0f);
    }
}

void WordListVerifyEndRound::ShowMenu(bool isShow) {
    _content->SetInteractable(isShow);
    _content->SetAlpha(isShow ? 1 : 0);
    // Transparency alone would still catch touches; with this off they reach the round screen
    // underneath.
    _content->SetBlocksRaycasts(isShow);
    _backBackground->SetActive(isShow);
    _buttonHide->SetActive(isShow);
    _buttonShow->SetActive(!isShow);
}

// The first toggle that is on decides: with the third one on, i is 2 and the score is 3.
int WordListVerifyEndRound::ScoreOf(const Ratings& ratings) {
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        if (ratings[i]->IsOn()) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

void WordListVerifyEndRound::HideWithResult(bool iReplay) {
    AutoHide(Result{
        .funScore = ScoreOf(_funScores),
        .hardScore = ScoreOf(_hardScores),
        .iReplay = iReplay,
        .feedBack = _feedback->GetText(),
    });
}

} // namespace plinkary
