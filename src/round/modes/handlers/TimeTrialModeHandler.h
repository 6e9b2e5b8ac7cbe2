#pragma once

#include "foundation/Signal.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

/// Counts each valid answer as one point and announces the time that it buys.
class TimeTrialModeHandler final : public BaseGameModeHandler<TimeTrialMode>,
                                   public IPreStartRoundHandler,
                                   public IScoreHandler,
                                   public IStartRoundHandler,
                                   public INextRoundHandler,
                                   public IEndRoundHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int PreStartPriority() const override { return 1; }
    int Priority() const override { return 3; }
    void OnPreStart(Callback<> callback) override;
    void OnStart(Callback<> callback) override;
    void UpdateScoreForAnswer(AnswerViewModel& answer, bool isExtraAnswer, Seconds time) override;
    void NextRound(bool finished, bool isExtraAnswer) override;
    void EndRound(const std::vector<AnswerViewModel>& results, BonusScoresList& bonusScores) override;

    /// With the time on the clock at the start, and the time that each category stays.
    Signal<Seconds, Seconds> OnInitialized;
    Signal<> OnStartGame;
    /// For every valid answer, even one that buys nothing.
    Signal<Seconds> OnBonusTime;
    /// Whether the category was finished. The number is always 0.
    Signal<bool, int> OnNextRound;
    Signal<> OnEndRoud;
};

} // namespace plinkary
