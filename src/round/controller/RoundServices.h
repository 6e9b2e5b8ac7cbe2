#pragma once

#include "foundation/time/Seconds.h"

namespace plinkary {

class IGameModeHandler;
struct AnswerViewModel;

/// What the round controller asks of the screen that it shows.
class IRoundScreen {
public:
    virtual ~IRoundScreen() = default;

    /// Hands the handler to the screen side of its mode, if the screen has one. No hook has run yet.
    virtual void BindModeHandler(IGameModeHandler& handler) = 0;
};

/// Counts the player's valid answers towards the challenge events. Rounds are played without it while it is unbound.
class IChallengeProgress {
public:
    virtual ~IChallengeProgress() = default;

    virtual void SubmitAnswer(const AnswerViewModel& answer, Seconds time) = 0;
};

} // namespace plinkary
