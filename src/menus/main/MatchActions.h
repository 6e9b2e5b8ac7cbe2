#pragma once

#include "engine/Object.h"

namespace plinkary {

class GameEventManager;
class MatchManager;
class UIManager;
class UserInfoManager;

/// What the player can do to a match from the list. Most of it rebuilds the list, after which a row may show another
/// match; so each action takes its own copy of the id.
class MatchActions final : public Object {
public:
    /// Opens the match's result or game-over screen. A challenge has to be answered first.
    void Open(std::string matchId);
    void AcceptChallenge(std::string matchId);
    void DeclineChallenge(std::string matchId);
    void ConcedeEndGame(std::string matchId);

private:
    void FakeOpponentResult(const std::string& matchId);
    void ShowGameOver(const std::string& matchId);

    Inject<UIManager> _uiManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<GameEventManager> _gameEvent{this};
};

} // namespace plinkary
