/*
 * Drives a time trial's round screen: its clock, its two power-up buttons and the way answers
 * leave the field. The extra-time power-up and outside bonuses both go through OnExtraTime, which
 * stretches the clock and turns the extra-time button off; WaitingExtraTime, restarted by
 * OnNextRound, decides when it is ready again. The extra-answer button is made ready by
 * RegisterPowerUpExtraAnswer and taken back by its counterpart. DelayNewRound holds the clock back
 * until the show animation is over.
 */
#include "progression/timetrial/TimeTrialModeCoreGameUI.h"

#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"
#include "progression/timetrial/TimeTrialModeCoreGameController.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/screen/CoreGameUIHandler.h"
#include "round/screen/answers/AnswerField.h"

namespace plinkary {

namespace {

constexpr int defaultExtraSeconds = 15;

/// The seconds of a time bonus or of the power-up; text that is no number gives none.
Seconds ExtraSecondsOf(const MetaDataDict& data) {
    const auto entry = data.find(PowerUpMeta::EXTRA_TIME);
    if (entry == data.end()) {
        // No entry at all gives 15 seconds, whereas an entry such as "abc" gives 0.
        return Seconds(defaultExtraSeconds);
    }
    return Seconds(ParseInt(entry->second).value_or(0));
}

} // namespace

void TimeTrialModeCoreGameUI::Awake() {
    CoreGameUI::Awake();
    _debugExtraAnswer->onClick.Connect(this, &TimeTrialModeCoreGameUI::DebugExtraAnswer);
    _debugExtraAnswer->SetActive(false);
}

TimeTrialModeCoreGameController& TimeTrialModeCoreGameUI::TimeTrialController() const {
    return dynamic_cast<TimeTrialModeCoreGameController&>(Controller());
}

// Power-ups

void TimeTrialModeCoreGameUI::ButtonRegisterEvent() {
    _powerupManager->RegistEvent(_buttonExtraTime->PowerupId(), {this, &TimeTrialModeCoreGameUI::PowerUpExtraTime});
    _buttonExtraTime->SetIsReady(EnableExtraTime());
    _buttonExtraAnswer->SetIsReady(false);
}

void TimeTrialModeCoreGameUI::ButtonUnRegisterEvent() {
    _buttonExtraTime->SetIsReady(false);
    _powerupManager->UnRegistEvent(_buttonExtraTime->PowerupId());
    UnregisterPowerUpExtraAnswer();
}

void TimeTrialModeCoreGameUI::RegisterPowerUpExtraAnswer(PowerupManager::ActionComplete callback) {
    // Kept as well as registered, because DebugExtraAnswer calls it directly, past the power-up
    // manager.
    _extraAnswerCallback = std::move(callback);
    _buttonExtraAnswer->SetIsReady(true);
    _powerupManager->RegistEvent(_buttonExtraAnswer->PowerupId(), _extraAnswerCallback);
}

void TimeTrialModeCoreGameUI::UnregisterPowerUpExtraAnswer() {
    _buttonExtraAnswer->SetIsReady(false);
    _powerupManager->UnRegistEvent(_buttonExtraAnswer->PowerupId());
    _extraAnswerCallback = {};
}

void TimeTrialModeCoreGameUI::DebugExtraAnswer() {
    _extraAnswerCallback(true, {});
}

bool TimeTrialModeCoreGameUI::EnableExtraTime() const {
    // With NumUseExtraTime at 1, one use brings the count to 1, and 1 < 1 fails from then on. Time
    // bonuses do not count as uses, but they too keep the button off until the clock has no extra
    // time left.
    return currentExtraTimeUsed < NumUseExtraTime && _clock.ExtraTime() <= 0s;
}

void TimeTrialModeCoreGameUI::PowerUpExtraTime(bool isSuccess, const MetaDataDict& data) {
    if (isSuccess) {
        ++currentExtraTimeUsed;
        _buttonExtraTime->SetIsReady(false);
        OnExtraTime(true, data);
    }
}

void TimeTrialModeCoreGameUI::OnExtraTime(bool, const MetaDataDict& data) {
    // Unlike a versus round, the bar stands for more time when the bonus would overfill it.
    _clock.StretchBy(ExtraSecondsOf(data));
    ShowClock();
    _buttonExtraTime->SetIsReady(false);
}

Routine TimeTrialModeCoreGameUI::WaitingExtraTime() {
    co_await WaitUntil([this] { return _clock.ExtraTime() <= 0s; });
    _buttonExtraTime->SetIsReady(EnableExtraTime(), "Round.extra_time_used");
}

// The round

void TimeTrialModeCoreGameUI::OnSubmit(const std::string& answer) {
    // A blank entry goes to the base class even while the ladder moves.
    if (!TimeTrialController().IsAnimating || IsBlank(answer)) {
        CoreGameUI::OnSubmit(answer);
        return;
    }
    // The category it was typed for is over; left in the field, it would run into the next word.
    Field().Clear();
    _gameEvent->Track(GameEvent::SFX::InGame, "SubmmitAnswer");
}

void TimeTrialModeCoreGameUI::OnAnswerResult(const AnswerViewModel&, bool) {
    Field().Clear();
    _gameEvent->Track(GameEvent::Game::Time_Trial_Answer);
}

void TimeTrialModeCoreGameUI::OnNextRound(bool, bool) {
    // The earlier wait is stopped first, so that two of them do not set the button side by side.
    _waitingExtraTime.Stop();
    _waitingExtraTime = StartCoroutine(WaitingExtraTime());
}

void TimeTrialModeCoreGameUI::OnEndRound(const std::vector<AnswerViewModel>& results,
                                         const BonusScoresList& bonusScores) {
    StopRound(results, bonusScores);
}

void TimeTrialModeCoreGameUI::OnShowAnimationComplete() {
    _isShowAnimationPlaying = false;
}

Routine TimeTrialModeCoreGameUI::DelayNewRound() {
    co_await WaitWhile([this] { return _isShowAnimationPlaying; });
    // The round can end during the wait, and the clock and keyboard must not start after that.
    if (!IsRoundRunning()) {
        co_return;
    }
    // A hook that answers true takes over starting the clock.
    const bool hookStartsClock = AskHooks(&CoreGameUIHandler::PostStartGame);
    if (!hookStartsClock) {
        StartCountDownTimer();
    }
    // Taken out before the keyboard appears and submitted last, once the clock has been dealt
    // with.
    std::vector<std::string> typedAhead = Field().TakeHeldAnswers();
    ShowKeyBoard();
    _debugExtraAnswer->SetActive(DebugMode::DebugEnable());
    co_await SubmitTypedAhead(std::move(typedAhead));
}

Routine TimeTrialModeCoreGameUI::TransitionExit(Param param) {
    // Empty until a handler sets it. Awaited first, so the ladder's exit is over before the base
    // screen's begins.
    if (FuncAnimExit) {
        co_await FuncAnimExit();
    }
    co_await CoreGameUI::TransitionExit(param);
    HideKeyBoard();
}

} // namespace plinkary
