/*
 * Plays the turn a bot owes in a match. CreateOpponentTurn looks the opponent up among the simple
 * bots, then among the AI bots, and both paths answer the waiting round on a clone and may go on
 * to a new round. GenerateFirstRoundAnswersForBotAI instead changes the caller's match directly.
 */
#include "matches/bots/AutoPlayer.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotAIResponseHandler.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/Opponent.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {

namespace {

/// A simple bot plays a round that it opens at this difficulty, whatever its own.
constexpr int openingDifficulty = 1;

RoundPlayerData& BotEntry(const MatchData& match) {
    return *match.LastRound()->FindOpponent();
}

} // namespace

MatchPtr AutoPlayer::CreateOpponentTurn(const MatchPtr& match) {
    const std::string botId = OpponentId(*match);
    if (const auto bot = _database->Get<BotConfig>()->GetBotById(botId)) {
        return CreateBotTurn(*match, bot->difficulty);
    }
    const auto bot = _database->Get<BotAIConfig>()->GetBotById(botId);
    return bot ? CreateBotAITurn(*match, *bot) : match;
}

MatchPtr AutoPlayer::CreateBotTurn(const MatchData& match, int difficulty) {
    MatchPtr copy = match.Clone();
    const int seed = SeedOf(match);
    // When no answer is due or none is made, the clone goes back with its updatedTime untouched.
    if (!IsWaitingForOpponent(*copy) || !FakePlayerAnswers(BotEntry(*copy), copy, difficulty, seed)) {
        return copy;
    }
    _gameEvent->Track(GameEvent::Game::Complete_Round, copy);
    // BotEntry is looked up again because it reads the last round, which is a different one after
    // NewRound. The seed stays that of the original match.
    if (!copy->isOver() && _roundCreator.NewRound(*copy) &&
        FakePlayerAnswers(BotEntry(*copy), copy, openingDifficulty, seed)) {
        _gameEvent->Track(GameEvent::Game::Complete_Round, copy);
    }
    copy->updatedTime = TimeSystem::Now();
    return copy;
}

MatchPtr AutoPlayer::CreateBotAITurn(const MatchData& match, const BotAI& bot) {
    MatchPtr copy = match.Clone();
    if (!IsWaitingForOpponent(*copy) || !PlayAsAI(copy, bot)) {
        return copy;
    }
    // A tournament match gets just the one answer. Otherwise, if NewRound brings the match to 3
    // rounds, the bot plays the third at once; at 4 it leaves the round to the player.
    if (!copy->IsTournamentMatch) {
        _gameEvent->Track(GameEvent::Game::Complete_Round, copy);
        // As the owner, the bot plays first in the odd rounds.
        if (_roundCreator.NewRound(*copy) && copy->rounds.size() % 2 == 1 && PlayAsAI(copy, bot)) {
            _gameEvent->Track(GameEvent::Game::Complete_Round, copy);
        }
    }
    copy->updatedTime = TimeSystem::Now();
    return copy;
}

void AutoPlayer::GenerateFirstRoundAnswersForBotAI(MatchData& match) {
    const auto bot = _database->Get<BotAIConfig>()->GetBotById(OpponentId(match));
    // Answering comes last in the condition, so it runs only for a match that qualifies, and the
    // owner changes only if it succeeds.
    if (bot && match.rounds.size() == 1 && !match.IsTournamentMatch &&
        FakeBotAnswersAfterPlayer(match, *bot, CurrentSkills())) {
        match.ownerId = bot->id;
        _responseHandler->GenerateBotResponseMinute(bot->id);
    }
}

// Prefers the skills stored with the match to the player's current ones. The response time is
// generated only once the bot has answered.
bool AutoPlayer::PlayAsAI(const MatchPtr& match, const BotAI& bot) {
    if (!FakeBotAnswers(BotEntry(*match), match, bot, match->matchPlayerSkill.value_or(CurrentSkills()))) {
        return false;
    }
    _responseHandler->GenerateBotResponseMinute(bot.id);
    return true;
}

const PlayerSkills& AutoPlayer::CurrentSkills() const {
    return _gameData->GetProfileData<UserStatistic>()->statistic->playerSkills;
}

} // namespace plinkary
