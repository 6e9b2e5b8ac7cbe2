/*
 * Carries a time trial from category to category, between the mode handler's signals, the
 * controller's answer results, the screen and the ladder view. A valid answer, the category timer,
 * the skip or a lack of further answers marks the current entry of the model, then calls
 * FinishRound. That starts FinishRoutine, which stops the timer, plays the ladder's step, moves
 * the model on and asks the controller for the next round or the end. IsAnimating on the
 * controller is the shared lock for that stretch. OnCategoryChanged restarts the timer for the new
 * category.
 */
#include "progression/timetrial/TimeTrialModeUIHandler.h"

#include "TranslationKeys/TimeTrial.h"
#include "content/localization/LocalizationSystem.h"
#include "core/saves/GameData.h"
#include "engine/Time.h"
#include "progression/timetrial/TimeTrialAnswerView.h"
#include "progression/timetrial/TimeTrialModeCoreGameController.h"
#include "progression/timetrial/TimeTrialModeCoreGameUI.h"
#include "round/categories/CategoryDB.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {

namespace {

constexpr float bonusRise = 20;

} // namespace

TimeTrialModeCoreGameUI& TimeTrialModeUIHandler::Screen() const {
    return dynamic_cast<TimeTrialModeCoreGameUI&>(*_coreGameUI);
}

TimeTrialModeCoreGameController& TimeTrialModeUIHandler::Game() const {
    return Screen().TimeTrialController();
}

TimeTrialModel& TimeTrialModeUIHandler::Model() const {
    return Game().TimeTrialModel_;
}

void TimeTrialModeUIHandler::RegisterHandler(TimeTrialModeHandler& handler) {
    handler.OnInitialized.Connect(this, &TimeTrialModeUIHandler::OnInitialized);
    handler.OnStartGame.Connect(this, &TimeTrialModeUIHandler::OnStartGame);
    handler.OnBonusTime.Connect(this, &TimeTrialModeUIHandler::OnBonusTime);
    handler.OnNextRound.Connect(this, &TimeTrialModeUIHandler::OnCategoryChanged);
    handler.OnEndRoud.Connect(this, &TimeTrialModeUIHandler::OnRunEnded);
    Game().Register(*this);
    // The screen may call this after the handler is gone; the handle then tests false and there is
    // nothing to wait for.
    Screen().FuncAnimExit = [handle = Handle<TimeTrialModeUIHandler>(this)] {
        return handle ? handle->StartCoroutine(handle->answerView->AnimExit()) : RoutineHandle();
    };
    Screen().NumUseExtraTime = handler.ModeData().extraTimePowerupUseCount;
    _timeBonusLabel->SetActive(false);
}

void TimeTrialModeUIHandler::OnDestroy() {
    if (_coreGameUI) {
        // The signal and the skip button both call back into this object, so neither may outlive
        // it.
        _coreGameUI->OnCountdownTimerShowAnimation.Disconnect(Lifetime(this));
        WithdrawSkip();
    }
}

void TimeTrialModeUIHandler::OnInitialized(Seconds startRoundTime, Seconds timePerCategory) {
    Screen().SetRoundDuration(startRoundTime);
    _timePerCategory = timePerCategory;
}

void TimeTrialModeUIHandler::OnStartGame() {
    Screen().OnCountdownTimerShowAnimation.Connect(this, &TimeTrialModeUIHandler::OnTimerShow);
    OfferSkip();
}

void TimeTrialModeUIHandler::OfferSkip() {
    _isSkipOffered = true;
    Screen().RegisterPowerUpExtraAnswer({this, &TimeTrialModeUIHandler::OnExtraAnswer});
}

void TimeTrialModeUIHandler::WithdrawSkip() {
    // The exchange makes a second call do nothing: OnExtraAnswer and FinishRoutine both withdraw
    // the same offer.
    if (std::exchange(_isSkipOffered, false)) {
        Screen().UnregisterPowerUpExtraAnswer();
    }
}

// Time

void TimeTrialModeUIHandler::OnBonusTime(Seconds timeBonus) {
    // Fractions are cut off here and in the label alike, so 7.8 seconds add 7 and show "+7".
    Screen().OnExtraTime(true, {{PowerUpMeta::EXTRA_TIME, std::to_string(static_cast<int>(timeBonus.count()))}});
    PlayBonusScoreAnimation(timeBonus);
}

void TimeTrialModeUIHandler::PlayBonusScoreAnimation(Seconds timeBonus) {
    // A second bonus can come within the 1.2 seconds of the first. The old run is stopped and the
    // label put back to its start, as it may have been caught half risen or half faded.
    _timeBonusSequences.Kill();
    Node& label = _timeBonusLabel->GetNode();
    label.SetLocalPosition({0, 0});
    label.Set("opacity", 1.0);
    _timeBonusLabel->SetText("+" + std::to_string(static_cast<int>(timeBonus.count())));
    label.SetActive(true);
    _timeBonusSequences = Sequence(this)
                              .Append(Tween::Move(this, label, {0, bonusRise}, 0.6s))
                              .Append(Tween::Fade(this, label, 0, 0.6s))
                              .AppendCallback([this] {
                                  Node& shown = _timeBonusLabel->GetNode();
                                  shown.SetLocalPosition({0, 0});
                                  shown.Set("opacity", 1.0);
                                  shown.SetActive(false);
                              });
}

void TimeTrialModeUIHandler::OnCategoryChanged(bool hasBonus, int bonusDuration) {
    if (bonusDuration > 0 && hasBonus) {
        OnBonusTime(Seconds(bonusDuration));
    }
    const Category& category = *Model().CurrentCategory().category;
    _categoryTitle->SetText(category.PublicName());
    _coreGameUI->GetNode().Set("categoryIcon",
                               category.icon.empty() ? Game().categoryDb->defaultCategoryIcon : category.icon);
    RestartCategoryTimer(0s);
}

void TimeTrialModeUIHandler::RestartCategoryTimer(Seconds delay) {
    // Two timers at once would both write the bars, and either could end the category.
    _nextCatTimeUpdateRountine.Stop();
    _nextCatTimeUpdateRountine = StartCoroutine(CategoryTimer(delay));
}

Routine TimeTrialModeUIHandler::CategoryTimer(Seconds delay) {
    co_await WaitForSeconds(delay);
    Seconds remaining = _timePerCategory;
    while (true) {
        // While TimeUp() holds, the category's remaining time stands still, but the loop keeps
        // refreshing the bars.
        if (!Screen().TimeUp()) {
            remaining -= Time::DeltaTime();
        }
        if (remaining <= 0s) {
            if (!Model().categories.empty() && Model().CurrentCategory().finish == FinishCategory::None) {
                Model().CurrentCategory().finish = FinishCategory::TimeOut;
            }
            FinishRound();
            co_return;
        }
        // With 10 seconds per category and 4 left, both bars and the ladder get 0.4. A remainder
        // of zero has already returned above, so a zero duration is never divided by.
        const float share = static_cast<float>(remaining / _timePerCategory);
        _timeTillNextCategoryLeft->SetValue(share);
        _timeTillNextCategoryRight->SetValue(share);
        answerView->UpdateTime(share);
        co_await NextFrame();
    }
}

void TimeTrialModeUIHandler::OnTimerShow() {
    _timeTillNextCategoryLeft->SetActive(true);
    _timeTillNextCategoryRight->SetActive(true);
    for (ProgressBar* bar : {&*_timeTillNextCategoryLeft, &*_timeTillNextCategoryRight}) {
        const Handle<ProgressBar> shown(bar);
        Tween::Value(this, 0.0f, 1.0f, 0.5s, [shown](float fill) {
            if (shown) {
                shown->SetValue(fill);
            }
        });
    }
    // The delay equals the bars' fill time, so the countdown does not write the bars while they
    // are still filling.
    RestartCategoryTimer(0.5s);
    StartCoroutine(answerView->AnimEnter());
}

// What the player does

void TimeTrialModeUIHandler::OnNewRound(const CategoryPtr& category) {
    Model().NewRound(_localization.TryGet(), Game().categoryDb, category, *_gameData);
    answerView->Setup(Model());
    _categoryTitle->SetText(category->PublicName());
}

void TimeTrialModeUIHandler::OnAnswerResult(const AnswerViewModel& answer, bool) {
    if (Model().categories.empty()) {
        return;
    }
    if (!answer.isValidAnswer()) {
        answerView->Incorrect(Model().currentIdx);
    } else if (!answerView->RunningFinishCategory() && !Game().IsAnimating) {
        TimeTrialCategoryModel& current = Model().CurrentCategory();
        // CheckDuplicateAnswer later looks for both values in this entry, so they must be written
        // before the model moves on.
        current.answer = answer;
        current.finish = FinishCategory::Correct;
        FinishRound();
    }
}

void TimeTrialModeUIHandler::OnDuplicatedAnswer(const AnswerViewModel& answer) {
    if (inGameNotification) {
        inGameNotification->Show<NotificationDuplicateAnswer>(
            {.message = _localization->GetString(TranslationKeys::TimeTrial::AlreadyPlayed), .timeToLive = 3s});
    }
    answerView->OnDuplicatedAnswer(answer);
}

void TimeTrialModeUIHandler::OnNoMoreAnswer() {
    if (!Model().categories.empty() && Model().CurrentCategory().finish == FinishCategory::None) {
        Model().CurrentCategory().finish = FinishCategory::NoMoreAnswer;
    }
    FinishRound();
}

void TimeTrialModeUIHandler::OnExtraAnswer(bool success, const MetaDataDict&) {
    if (success) {
        if (!Model().categories.empty() && Model().CurrentCategory().finish == FinishCategory::None) {
            Model().CurrentCategory().finish = FinishCategory::PowerUp;
        }
        // Withdrawn here too, because FinishRound does nothing while the ladder moves or after the
        // end.
        WithdrawSkip();
        FinishRound();
    }
}

// Moving on

void TimeTrialModeUIHandler::FinishRound() {
    // Several endings can fall together, such as an answer just as the timer runs out; whichever
    // locks first wins and the others are dropped.
    if (!Game().IsAnimating && !Game().HasEnded()) {
        StartCoroutine(FinishRoutine());
    }
}

Routine TimeTrialModeUIHandler::FinishRoutine() {
    Game().IsAnimating = true;
    _nextCatTimeUpdateRountine.Stop();
    const int index = Model().currentIdx;
    WithdrawSkip();
    answerView->FinishCategory(index);
    // The ladder gets a frame before it is asked whether it is still running.
    co_await NextFrame();
    co_await WaitWhile([this] { return answerView->RunningFinishCategory(); });
    // The whole run can end during the animation; the chain then stays where it is and no new skip
    // is offered.
    if (Game().HasEnded()) {
        co_return;
    }
    // Points into the model's vector, so it is good only until another entry is added.
    const TimeTrialCategoryModel* const next = Model().NextCategory(_localization.TryGet());
    // The lock must open before the next round is requested, or SubmitAnswer and FinishRound would
    // go on dropping its answers and endings.
    Game().IsAnimating = false;
    if (!next) {
        // Nothing is left to play in this language.
        Game().RequestEndRound();
        co_return;
    }
    Game().RequestNextRound(next->Id());
    OfferSkip();
}

void TimeTrialModeUIHandler::OnRunEnded() {
    _nextCatTimeUpdateRountine.Stop();
    _timeBonusSequences.Kill();
    _timeTillNextCategoryLeft->SetActive(false);
    _timeTillNextCategoryRight->SetActive(false);
    // FinishRoutine returns without clearing this when the run ends during its animation.
    Game().IsAnimating = false;
}

} // namespace plinkary
