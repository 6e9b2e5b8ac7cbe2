#pragma once

#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/ScoringModeHandler.h"
#include "round/screen/CoreGameUI.h"

namespace plinkary {

/// Gives the screen the length of the round.
class ScoreModeUIHandler final : public MonoGameModeUIHandler<ScoringModeHandler> {
    void RegisterHandler(ScoringModeHandler& handler) override {
        handler.OnInitialized.Connect(_coreGameUI.Get(), &CoreGameUI::SetRoundDuration);
    }
};

} // namespace plinkary
