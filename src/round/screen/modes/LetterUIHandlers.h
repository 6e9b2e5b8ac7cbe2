#pragma once

#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/LetterModeHandlers.h"

namespace plinkary {

/// Rolls the die before a letter round, and starts each entry with its letter.
class LetterBonusRoundUIHandler final : public MonoGameModeUIHandler<LetterBonusModeHandler> {
    void RegisterHandler(LetterBonusModeHandler& handler) override;
    void OnLetterCreate(Callback<> callback, const std::string& letter);
};

/// Rolls the die before a free-style letter round, and marks the answers that its letter has raised.
class FreeStyleLetterRoundModeUIHandler final : public MonoGameModeUIHandler<FreeStyleLetterRoundModeHandler> {
    void RegisterHandler(FreeStyleLetterRoundModeHandler& handler) override;
    void OnLetterCreate(Callback<> callback, const std::string& letter);
};

/// Marks the same answers in the word-list tool, which rolls no die.
class FreeStyleLetterRoundModeWordListUIHandler final
    : public MonoGameModeUIHandler<FreeStyleLetterRoundWordListModeHandler> {
    void RegisterHandler(FreeStyleLetterRoundWordListModeHandler& handler) override;
};

} // namespace plinkary
