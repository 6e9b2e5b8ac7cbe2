#pragma once

#include "matches/bots/BotRoundPlayer.h"
#include "matches/rounds/RoundCreator.h"

namespace plinkary {

class BotAIResponseHandler;
class GameData;
class GameEventManager;

/// Moves a match on by a bot's turn: the round that waits for it, and the next one when the bot opens that.
class AutoPlayer final : public BotRoundPlayer {
public:
    /// A copy of the match with the turn played, if one was due; the match itself when the opponent is no bot.
    MatchPtr CreateOpponentTurn(const MatchPtr& match);
    MatchPtr CreateBotTurn(const MatchData& match, int difficulty);
    MatchPtr CreateBotAITurn(const MatchData& match, const BotAI& bot);

    /// An AI bot plays round 1 of a versus match alongside the player, and owns the match from then on. Call it before
    /// the player's turn is saved; any other match or round is left alone.
    void GenerateFirstRoundAnswersForBotAI(MatchData& match);

private:
    bool PlayAsAI(const MatchPtr& match, const BotAI& bot);
    const PlayerSkills& CurrentSkills() const;

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<BotAIResponseHandler> _responseHandler{this};
    RoundCreator _roundCreator;
};

} // namespace plinkary
