/*
 * Watches the stored matches and plays the bot's turn where its waiting time is over. A coroutine
 * checks at a fixed interval; a match that is due has its turn created, synced and saved, and is
 * then announced. A flag gathers the turns of one check, so the match list is refreshed once and
 * not per match. A direct call plays a turn through the same storing step, without asking whether
 * it is due.
 */
#include "matches/bots/BotTurns.h"

#include "backend/players/UserInfoManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "foundation/time/DeviceClock.h"
#include "matches/bots/AutoPlayer.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotAIResponseHandler.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/MatchManager.h"
#include "matches/manager/Opponent.h"
#include "round/match/UserMatch.h"
#include "round/tutorial/FTUESystem.h"

#include <utility>

namespace plinkary {

namespace {

constexpr Seconds checkInterval = 10s;
constexpr float tutorialResponseMinute = 1;

} // namespace

void BotTurns::StartChecking(Seconds firstCheckAfter) {
    // Ends an earlier loop first, so that repeated calls do not leave two of them checking side by
    // side.
    StopChecking();
    StartCoroutine(KeepChecking(firstCheckAfter));
}

Routine BotTurns::KeepChecking(Seconds firstCheckAfter) {
    // As a callback, one check that throws does not end the later ones.
    const Callback<> check{this, &BotTurns::CheckBotMatches};
    co_await WaitForSeconds(firstCheckAfter);
    for (;;) {
        check();
        if (std::exchange(_isListStale, false)) {
            // The menu builds its list of matches again on this: a frame later, as the turns filled this one.
            co_await NextFrame();
            _manager.onFetchSuccess.Emit();
        }
        co_await WaitForSeconds(checkInterval);
    }
}

void BotTurns::CheckBotMatches() {
    const GameData::SaveOnceEach saves(*_gameData);
    // A copy: each turn reorders the stored list.
    const std::vector<MatchPtr> matches = _manager.userMatch()->matches;
    for (const MatchPtr& match : matches) {
        if (const MatchPtr played = IsDue(*match) ? Store(match) : nullptr) {
            _isListStale = true;
            onTurnPlayed.Emit(played);
        }
    }
}

bool BotTurns::IsDue(const MatchData& match) const {
    const std::string botId = OpponentId(match);
    const bool isBot = _userInfoManager->IsBot(botId) || _userInfoManager->IsBotAI(botId);
    if (!isBot || !IsWaitingForOpponent(match) || !_manager.FindPlayingMatch(match.id, true)) {
        return false;
    }
    const bool isTutorial =
        !match.IsTournamentMatch && _ftueSystem->IsUnderFTUECategories(true) && _ftueSystem->IsFTUEMatch(&match);
    const float minutes = isTutorial ? tutorialResponseMinute : GetBotResponseMinute(botId, match.IsTournamentMatch);
    // The wait counts from `myLastUpdatTime` by the device clock: with a response time of 5, a
    // match is due at 5.0 minutes and not at 4.9.
    return (DeviceClock::Now() - _manager.GetUserMatch(match.id)->myLastUpdatTime).TotalMinutes() >= minutes;
}

MatchPtr BotTurns::PlayTurn(const MatchPtr& match) const {
    MatchPtr played = Store(match);
    if (played) {
        _manager.onFetchSuccess.Emit();
    }
    return played;
}

MatchPtr BotTurns::Store(const MatchPtr& match) const {
    // The turn counts the same round in the statistics several times over.
    const GameData::SaveOnceEach saves(*_gameData);
    MatchPtr played = _manager.autoPlayer().CreateOpponentTurn(match);
    // An equal count of complete rounds means that the bot's turn completed nothing. Nothing is
    // synced or saved then, and a later check can try again.
    if (played->TotalRoundComplete() == match->TotalRoundComplete()) {
        return nullptr;
    }
    _manager.ProcessSync(match, played);
    _manager.SaveUserMatch();
    return played;
}

float BotTurns::GetBotResponseMinute(const std::string& id, bool isTournamentMatch) const {
    if (const auto bot = _database->Get<BotConfig>()->GetBotById(id)) {
        return bot->responseMinute;
    }
    const auto config = _database->Get<BotAIConfig>();
    if (!config->GetBotById(id)) {
        // The id is in neither table. As -1 lies below any time already waited, `IsDue` does not
        // hold the turn back.
        return -1;
    }
    // An immediate response leaves the stored waiting times alone, since the handler, which may
    // draw and save, is not asked.
    return config->botResponseImmediately
               ? 0
               : static_cast<float>(_responseHandler->GetBotResponseMinute(id, isTournamentMatch));
}

} // namespace plinkary
