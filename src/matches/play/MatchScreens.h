#pragma once

#include "foundation/Callback.h"

#include <string>

namespace plinkary {

/// Its parameter is the match's id, as a `std::string`.
class GameOverScreen;
class MatchManager;
class ResultScreen;
class UIManager;

/// The parameter of `ResultScreen`, passed by value.
struct ResultScreenParameter {
    std::string matchId;
    /// The player has just played a round, so there is no screen to go back to.
    bool isFromInGame = false;
    /// Shows the answers' panel even for a round that the player has not played.
    bool isHideAds = false;
    /// Runs when the player starts a tournament match.
    Callback<> onMatchAcceptedCallback{};
};

/// Whether the match is over and the player has not seen its game-over screen yet.
bool IsGameOverDue(const MatchManager& matches, const std::string& matchId);

/// Pushes the game-over screen when it is due, and else the result screen. Opens nothing for an unknown match.
void PushMatchScreen(UIManager& ui, const MatchManager& matches, const std::string& matchId);

} // namespace plinkary
