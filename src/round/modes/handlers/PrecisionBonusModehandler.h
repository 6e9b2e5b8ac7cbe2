#pragma once

#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

class PVGameDatabase;
class RoundData;

/// At the end of the round, pays for the share of the category's answers that were found.
class PrecisionBonusModehandler final : public BaseGameModeHandler<PrecisionBonusMode>, public IEndRoundHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    void EndRound(const std::vector<AnswerViewModel>& results, BonusScoresList& bonusScores) override;

private:
    Inject<RoundData> _roundData{this};
    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
