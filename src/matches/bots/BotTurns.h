#pragma once

#include "engine/Object.h"
#include "foundation/Signal.h"
#include "round/match/MatchData.h"

#include <string>

namespace plinkary {

class BotAIResponseHandler;
class FTUESystem;
class GameData;
class MatchManager;
class PVGameDatabase;
class UserInfoManager;

/// Lets each bot answer once it has kept the player waiting for its time.
class BotTurns final : public Object {
public:
    explicit BotTurns(MatchManager& manager) : _manager(manager) {}

    void StartChecking(Seconds firstCheckAfter);
    void StopChecking() const { StopAllCoroutines(); }

    /// Plays the turn now, and stores the copy that it gives. Null when the bot has no turn to play, or cannot.
    MatchPtr PlayTurn(const MatchPtr& match) const;
    float GetBotResponseMinute(const std::string& id, bool isTournamentMatch) const;

    /// A bot has answered in its own time.
    Signal<const MatchPtr&> onTurnPlayed;

private:
    Routine KeepChecking(Seconds firstCheckAfter);
    void CheckBotMatches();
    bool IsDue(const MatchData& match) const;
    /// `PlayTurn` without telling the listeners of fetched matches.
    MatchPtr Store(const MatchPtr& match) const;

    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<FTUESystem> _ftueSystem{this};
    Inject<GameData> _gameData{this};
    Inject<BotAIResponseHandler> _responseHandler{this};
    MatchManager& _manager;
    /// Turns were played by the last check, and the listeners of fetched matches have yet to hear of them.
    bool _isListStale = false;
};

} // namespace plinkary
