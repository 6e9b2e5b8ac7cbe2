#pragma once

#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/LetterModeHandlers.h"

namespace plinkary {

/// Stands in for the letter dialog in a bot's round, and goes on at once.
template <class Handler>
class AILetterUIHandler final : public BaseGameModeUIHandler<Handler> {
protected:
    using BaseGameModeUIHandler<Handler>::RegisterHandler;

    void RegisterHandler(Handler& handler) override {
        handler.onLetterCreate.Connect([](const Callback<>& goOn, const std::string& /*letter*/) { goOn(); });
    }
};

using AILetterBonusRoundUIHandler = AILetterUIHandler<LetterBonusModeHandler>;
using AIFreeStyleLetterBonusRoundUIHandler = AILetterUIHandler<FreeStyleLetterRoundModeHandler>;

} // namespace plinkary
