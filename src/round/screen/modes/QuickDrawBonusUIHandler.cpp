/*
 * Ties the quick-draw window to the screen's clock. The mode handler hands over a callback that
 * starts the window, and it is held here until the clock's entrance is over. Pause state and speed
 * pass from the screen to the handler, while bonuses pass from the handler to the answer rows. The
 * extra-time button is not ready from initialization until the bonus ends.
 */
#include "round/screen/modes/QuickDrawBonusUIHandler.h"

#include "core/config/PVGameDatabase.h"
#include "round/config/InGameConfig.h"
#include "round/controller/CoreGameController.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/answers/AnswerView.h"
#include "round/screen/clock/RoundTimer.h"

namespace plinkary {

void QuickDrawBonusUIHandler::RegisterHandler(QuickDrawModeHandler& handler) {
    // Kept before the signals are connected, because the slots use it without a check.
    _quickDrawBonusHandler = &handler;
    handler.OnInitialized.Connect(this, &QuickDrawBonusUIHandler::OnInitialized);
    handler.OnBonusScore.Connect(this, &QuickDrawBonusUIHandler::OnBonusScore);
    handler.OnBonusEnded.Connect(this, &QuickDrawBonusUIHandler::OnBonusEnded);

    _coreGameUI->onDebugPause.Connect(this, &QuickDrawBonusUIHandler::OnPause);
    _coreGameUI->onQuit.Connect(this, &QuickDrawBonusUIHandler::OnCountDownSpeedScale);
    _coreGameUI->OnCountdownTimerShowAnimation.Connect(
        this, [this] { After(RoundTimer::introTime, [this] { StartCountDown(); }); });
}

void QuickDrawBonusUIHandler::OnApplicationPause(bool paused) {
    // The application can pause before a handler is registered.
    if (_quickDrawBonusHandler) {
        _quickDrawBonusHandler->IsPaused(paused);
    }
}

void QuickDrawBonusUIHandler::OnInitialized(Seconds bonusDuration, Callback<> startCountDown) {
    _callbackAfterShowCountDownAnimation = std::move(startCountDown);
    // Takes over the screen's present state, so the window begins in step with a clock that is
    // already paused or sped up.
    _quickDrawBonusHandler->paused = _coreGameUI->IsPaused();
    _quickDrawBonusHandler->speedScale = _coreGameUI->CountDownSpeedScale();
    _coreGameUI->ReserveOpening(bonusDuration);
    _coreGameUI->ExtraTimeButton().SetIsReady(false, "Round.extra_time_after_quick_draw");
    // While the entrance plays, the countdown signal starts the window instead.
    if (!_coreGameUI->IsShowAnimationPlaying()) {
        StartCountDown();
    }
}

void QuickDrawBonusUIHandler::StartCountDown() {
    // The field is emptied before the call, so a callback stored while this one runs is not wiped.
    std::exchange(_callbackAfterShowCountDownAnimation, nullptr)();
}

void QuickDrawBonusUIHandler::OnBonusScore(const QuickDrawBonusScores& scores) {
    // Only the newest bonus is shown, so the list must not be empty. Its index counts the
    // controller's answers from 0: an index of 2 means the third answer.
    const BonusScoreData& bonus = scores.answerBonusScores.back();
    const AnswerViewModel& answer = _coreGameUI->Controller().AnswerViewModels().at(bonus.answerIndex);
    if (AnswerView* row = _coreGameUI->Answers().FindRow(answer)) {
        row->UpdateBonusScore(bonus.score, _database->Get<InGameConfig>()->quickDrawColor);
    }
}

void QuickDrawBonusUIHandler::OnBonusEnded() {
    _coreGameUI->ExtraTimeButton().SetIsReady(true);
}

void QuickDrawBonusUIHandler::OnPause() {
    _quickDrawBonusHandler->paused = _coreGameUI->IsPaused();
}

void QuickDrawBonusUIHandler::OnCountDownSpeedScale() {
    // An earlier pause would otherwise hold the window while the screen quits.
    _quickDrawBonusHandler->paused = false;
    _quickDrawBonusHandler->speedScale = CoreGameUI::quitSpeedScale;
}

} // namespace plinkary
