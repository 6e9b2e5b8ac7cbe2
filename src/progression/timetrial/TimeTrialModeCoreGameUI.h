#pragma once

#include "engine/widgets/Button.h"
#include "round/powerups/PowerupManager.h"
#include "round/screen/CoreGameUI.h"

#include <functional>

namespace plinkary {

class TimeTrialModeCoreGameController;

/// The round screen of a time trial: the ladder of categories takes the place of the answer list, every time bonus
/// stretches the clock, and the extra-answer button skips the category.
class TimeTrialModeCoreGameUI final : public CoreGameUI {
public:
    /// What is sent while the ladder moves on is taken from the field unjudged, as its category is over.
    void OnSubmit(const std::string& answer) override;
    void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) override;
    void OnNextRound(bool finished, bool isExtraAnswer) override;
    void OnEndRound(const std::vector<AnswerViewModel>& results, const BonusScoresList& bonusScores) override;
    Routine TransitionExit(Param param) override;

    /// Lengthens the clock by the entry "timeExtra" of `data`, stretching the bar when it must.
    void OnExtraTime(bool isSuccess, const MetaDataDict& data) override;
    bool EnableExtraTime() const;

    void RegisterPowerUpExtraAnswer(PowerupManager::ActionComplete callback);
    void UnregisterPowerUpExtraAnswer();
    void DebugExtraAnswer();

    TimeTrialModeCoreGameController& TimeTrialController() const;

    /// Starts the ladder's exit, which the exit transition waits for.
    std::function<RoutineHandle()> FuncAnimExit;
    int NumUseExtraTime = 1;

protected:
    void Awake() override;
    void ButtonRegisterEvent() override;
    void ButtonUnRegisterEvent() override;
    void OnShowAnimationComplete() override;
    Routine DelayNewRound() override;

private:
    void PowerUpExtraTime(bool isSuccess, const MetaDataDict& data);
    Routine WaitingExtraTime();

    Child<Button> _debugExtraAnswer{this, "debugExtraAnswer"};

    PowerupManager::ActionComplete _extraAnswerCallback;
    RoutineHandle _waitingExtraTime;
    int currentExtraTimeUsed = 0;
};

} // namespace plinkary
