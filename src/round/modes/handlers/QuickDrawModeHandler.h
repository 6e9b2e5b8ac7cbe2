#pragma once

#include "foundation/Signal.h"
#include "foundation/time/DateTime.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

/// Pays for the valid answers of a short window at the start of the round, the earliest most.
class QuickDrawModeHandler final : public BaseGameModeHandler<QuickDrawBonusMode>,
                                   public IStartRoundHandler,
                                   public IBonusScoreHandler,
                                   public IEndRoundHandler,
                                   public IPauseRoundHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int Priority() const override { return 1; }
    void OnStart(Callback<> callback) override;
    void GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                Seconds time) override;
    void EndRound(const std::vector<AnswerViewModel>& results, BonusScoresList& bonusScores) override;
    void Pause(bool isPaused) override { paused = isPaused; }
    /// The app was suspended or has resumed. The time away comes off the window.
    void IsPaused(bool isPaused);

    bool IsBonusActive() const { return duration > Seconds::zero(); }

    /// What is left of the window.
    Seconds duration{};
    float speedScale = 1;
    bool paused = false;

    /// With the window's length and the function that starts its countdown. Until that is called it stays open.
    Signal<Seconds, Callback<>> OnInitialized;
    Signal<Seconds> OnCountDownUpdate;
    /// The window has run out; not when the round ends first.
    Signal<> OnBonusEnded;
    /// The new bonus is the record's last entry.
    Signal<const QuickDrawBonusScores&> OnBonusScore;

private:
    void StartCountDown();
    Routine CountDown();

    std::optional<DateTime> _lastMinimizeTime;
    std::size_t _currentAnswer = 0;
    RoutineHandle _countDownRoutine;
};

} // namespace plinkary
