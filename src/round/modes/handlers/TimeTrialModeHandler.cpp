/*
 * Passes the stages of a time trial on as signals and keeps no clock of its own, so adding the
 * bonus time is left to the listeners.
 */
#include "round/modes/handlers/TimeTrialModeHandler.h"

namespace plinkary {

void TimeTrialModeHandler::OnPreStart(Callback<> callback) {
    OnInitialized.Emit(Seconds(ModeData().startRoundDuration), Seconds(ModeData().timeToNextCategory));
    callback();
}

void TimeTrialModeHandler::OnStart(Callback<> callback) {
    OnStartGame.Emit();
    callback();
}

void TimeTrialModeHandler::UpdateScoreForAnswer(AnswerViewModel& answer, bool /*isExtraAnswer*/, Seconds /*time*/) {
    // An invalid answer keeps the score it came with and announces no time.
    if (answer.isValidAnswer()) {
        answer.score = 1;
        OnBonusTime.Emit(Seconds(ModeData().GetTimeBonusWithRarity(answer.rarity)));
    }
}

void TimeTrialModeHandler::NextRound(bool finished, bool /*isExtraAnswer*/) {
    OnNextRound.Emit(finished, 0);
}

void TimeTrialModeHandler::EndRound(const std::vector<AnswerViewModel>& /*results*/, BonusScoresList& /*bonusScores*/) {
    OnEndRoud.Emit();
}

} // namespace plinkary
