/*
 * Runs the screen of one story visit, from opening to the request that ends the round. OnShow ties
 * the screen to a story controller, whose valid-answer signal then drives the progress bar, while
 * OnAnswerResult handles the answer list separately. The leaving decision hangs on the bar: when
 * its tween completes and the level is complete, input is shut down and OnBack asks the controller
 * to end the round.
 */
#include "progression/story/StoryModeCoreGameUI.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/text/Format.h"
#include "progression/story/StoryModeCoreGameController.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/story/UserStoryModeModel.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/screen/answers/AnswerField.h"
#include "round/screen/answers/AnswerList.h"

namespace plinkary {

namespace {

constexpr char answerProgressFormat[] = "{0}/{1}";
/// Longer than anybody plays: the story has no clock.
constexpr Seconds endlessRound{2147483648.0};

} // namespace

void StoryModeCoreGameUI::OnShow(const Param& param) {
    const auto controller = Require<Handle<CoreGameController>>(param);
    auto* const story = dynamic_cast<StoryModeCoreGameController*>(controller.Get());
    // The cast tells a story round from another kind. A round of another kind is ended and the
    // screen closed, before the code below relies on story members.
    if (!story) {
        if (controller) {
            controller->RequestEndRound();
        }
        Close();
        return;
    }
    _storyController = story;
    story->OnSubmitValidAnswerCompleted.Connect(this, &StoryModeCoreGameUI::OnSubmitValidAnswerCompleted);
    // Read once per showing. ShowProgressText needs it as the denominator, so it has to be set
    // before UpdateAnswerProgress runs at the end.
    _totalAnswerRequired = _storyModeSystem->GetTotalAnswersRequired();

    _buttonExtraTime->SetIsReady(false);
    _buttonExtraTime->SetOffered(false);
    SetRoundDuration(endlessRound);
    Open(controller);
    // Set on both sides of Open, so the button's state afterwards does not depend on what Open
    // does with it.
    _buttonExtraTime->SetIsReady(false);
    _buttonExtraAnswer->SetIsReady(true);
    _powerUpGroup->SetActive(true);
    UpdateAnswerProgress();
}

void StoryModeCoreGameUI::UpdateAnswerProgress() {
    const float target = _storyModeSystem->GetAnswerProgressPercent();
    _progressTween.Kill();
    // The bar snaps to the previous target before moving on, so a quick second answer starts from
    // a settled value. Going from 3 to 4 of 14 moves it from about 0.21 to 0.29.
    answerProgressFill->SetValue(_oldAnswerProgressPercent);
    _progressTween = Tween::Value(this, _oldAnswerProgressPercent, target, 0.15s, [this](float value) {
                         answerProgressFill->SetValue(value);
                     }).SetEase(Ease::OutBack);
    _oldAnswerProgressPercent = target;
    _progressTween.OnComplete([this] {
        ShowProgressText();
        // Tested after the tween so that the player sees the bar fill before the screen leaves.
        // OnShow comes through here too, so a level that is already complete leaves once this
        // first tween has run.
        if (_storyModeSystem->IsCurrentStoryModeLevelCompleted()) {
            DisableViewFunctionalities();
            OnBack();
        }
    });
    ShowProgressText();
}

void StoryModeCoreGameUI::ShowProgressText() const {
    const auto saved = _storyModeSystem->userStoryModeModel()->CurrentLevelAnswers.size();
    answerProgressTxt->SetText(Format(answerProgressFormat, saved, _totalAnswerRequired));
}

void StoryModeCoreGameUI::OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) {
    Field().Clear();
    if (answer.isValidAnswer()) {
        Answers().CreateNewContent(answer, isExtraAnswer);
    } else if (answer.state != AnswerViewModel::State::blacklist || Controller().isWordListVerifyFlow) {
        Answers().CreateNewContentAndIgnoreBonus(answer, isExtraAnswer);
    } else {
        // A blacklisted answer outside the verify flow leaves no row, sound or event. The input
        // field has been cleared by then all the same.
        return;
    }
    Answers().ScrollToBottom();
    if (_enableSubmitSound && answer.isValidAnswer()) {
        _gameEvent->Track(GameEvent::SFX::InGame, "Result");
    }
    _gameEvent->Track(GameEvent::Game::Answer);
}

void StoryModeCoreGameUI::OnShowAnimationComplete() {
    _isShowAnimationPlaying = false;
}

void StoryModeCoreGameUI::OnBack() {
    // The exchange lets one request through, whether it comes from the player or from the
    // completed level.
    if (std::exchange(_isLeaving, true) || !_storyController) {
        return;
    }
    _storyController->RequestEndRound();
}

void StoryModeCoreGameUI::DisableViewFunctionalities() {
    _buttonExtraAnswer->SetIsReady(false);
    Field().SetOpen(false);
    if (_storyController) {
        // Later valid answers no longer restart the tween, whose completion would run this
        // shutdown again.
        _storyController->OnSubmitValidAnswerCompleted.Disconnect(Lifetime(this));
    }
    ButtonUnRegisterEvent();
}

} // namespace plinkary
