#pragma once

#include "foundation/Signal.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

/// Gives each valid answer its points by rarity, and announces the length of the round.
class ScoringModeHandler final : public BaseGameModeHandler<ScoringMode>,
                                 public IPreStartRoundHandler,
                                 public IScoreHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int PreStartPriority() const override { return 0; }
    void OnPreStart(Callback<> callback) override;
    void UpdateScoreForAnswer(AnswerViewModel& answer, bool isExtraAnswer, Seconds time) override;

    /// With the length of the round.
    Signal<Seconds> OnInitialized;
};

} // namespace plinkary
