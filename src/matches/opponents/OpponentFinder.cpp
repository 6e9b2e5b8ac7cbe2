/*
 * Finds an opponent for a random match and hands the match, or null on failure, to the callback
 * given to `Find`. Either a bot is drawn at once or the backend is searched, first with the
 * player's rank and, if nobody is free, again without it. The chosen profile is then refreshed,
 * and a running match with that opponent is reused before a new one is made. The callback and the
 * ranked flag are members, so one search must end before the next begins.
 */
#include "matches/opponents/OpponentFinder.h"

#include "backend/players/UserInfoManager.h"
#include "backend/requests/MatchmakingRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/state/MemCached.h"
#include "foundation/Random.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/MatchManager.h"
#include "round/match/LocalPlayer.h"

#include <algorithm>

namespace plinkary {

void OpponentFinder::Find(Callback<const MatchPtr&> onDone) {
    _onDone = std::move(onDone);
    const bool simpleBot = _matchManager->ShouldPlayWithBot();
    // The AI bot is asked about only when the simple bot is ruled out; the backend is searched
    // when both are.
    if (!simpleBot && !_matchManager->ShouldPlayWithNewBotAI()) {
        SearchBackend(true);
    } else if (const ProfilePtr bot = simpleBot ? RandomBotOpponent() : RandomAIBotOpponent()) {
        OnSearchComplete({bot});
    } else {
        _onDone(nullptr);
    }
}

MatchPtr OpponentFinder::MatchWithFakeFriend() const {
    // Only testers ask for them, so they are made on first use.
    if (_userInfoManager->fakeFriends.empty()) {
        _userInfoManager->CreateFakeFriends();
    }
    const UserInfoList& friends = _userInfoManager->fakeFriends;
    // A copy, so that erasing the busy ones leaves the shared list whole.
    UserInfoList free = friends;
    std::erase_if(free, [this](const UserInfoPtr& info) { return RunningMatchWith(*info->profile) != nullptr; });
    if (!free.empty()) {
        return _matchManager->CreateMatchWithMineTopic(*ChooseRandomly(free)->profile);
    }
    // Here every fake friend has a running match, so the first one's is returned; null means that
    // there are no friends at all.
    return friends.empty() ? nullptr : RunningMatchWith(*friends.front()->profile);
}

void OpponentFinder::SearchBackend(bool ranked) {
    // Remembered for the answer, which decides by it whether a second search is left to try.
    _isRankedMatchRequesting = ranked;
    const std::optional<std::string> rankId =
        ranked ? std::optional(_userInfoManager->GetMultiplayerRankedId()) : std::nullopt;
    const auto search = std::make_shared<FindPlayersUsingFilter>(PlayerAttributes::Of(
        _database->Get<MultiplayerConfig>()->OverridableVersion(), rankId, _localization->currentLanguage));
    search->onFindMatchComplete.Connect(this, &OpponentFinder::OnSearchComplete);
    search->onFindMatchFailed.Connect(this, [this](const std::string&, int reasonCode) { OnSearchFailed(reasonCode); });
    _brainCloud->Request(search);
}

void OpponentFinder::OnSearchComplete(const std::vector<ProfilePtr>& profiles) {
    const auto isFree = [this](const ProfilePtr& profile) { return !RunningMatchWith(*profile); };
    const auto isAIBot = [this](const ProfilePtr& profile) { return _userInfoManager->IsBotAI(profile->id); };

    // Takes the first profile, in the order given, that has no running match with the player.
    if (const auto free = std::ranges::find_if(profiles, isFree); free != profiles.end()) {
        // The player's own id cannot be an opponent and is exchanged for a simple bot.
        FindOrCreateMatch((*free)->id == LocalPlayerId() ? RandomBotOpponent() : *free);
    } else if (_isRankedMatchRequesting) {
        // Happens at most once per search, as the call clears the flag. An empty list also ends up
        // here.
        SearchBackend(false);
    } else {
        // A busy AI bot among the results leads to another draw of an AI bot; otherwise, also for
        // an empty list, a simple bot steps in.
        FindOrCreateMatch(std::ranges::any_of(profiles, isAIBot) ? RandomAIBotOpponent() : RandomBotOpponent());
    }
}

void OpponentFinder::OnSearchFailed(int reasonCode) {
    // Only "nobody found" lets the search go on; any other reason ends it with null.
    if (reasonCode != FindPlayersUsingFilter::ReasonOpponentNotFound) {
        _onDone(nullptr);
    } else if (_isRankedMatchRequesting) {
        SearchBackend(false);
    } else {
        FindOrCreateMatch(RandomBotOpponent());
    }
}

void OpponentFinder::FindOrCreateMatch(const ProfilePtr& profile) {
    // Null when no bot could be drawn.
    if (!profile) {
        _onDone(nullptr);
        return;
    }
    // Both outcomes go on: with the fresh profile if it arrives, else with the one already at
    // hand, which the lambda keeps alive.
    _userInfoManager->RequestUserInfo(profile->id,
                                      {this, [this](const UserInfoPtr& info) { FinishWith(*info->profile); }},
                                      {this, [this, profile] { FinishWith(*profile); }});
}

void OpponentFinder::FinishWith(const Profile& opponent) {
    // Looked up here because a bot may be drawn although it is busy; its running match is then
    // continued.
    MatchPtr match = RunningMatchWith(opponent);
    if (!match) {
        // Created with its status, which would otherwise reach the disk only with some later save.
        match = _matchManager->CreatePendingMatch(opponent);
    }
    // Cached before the callback, so that whoever is called can already find it there.
    MemCached::Set(MatchData::CacheKey, match);
    _onDone(match);
}

OpponentFinder::ProfilePtr OpponentFinder::RandomBotOpponent() const {
    _gameEvent->Track(GameEvent::UI::Select_Opponent);
    const UserInfoList& bots = _userInfoManager->bots;
    const auto config = _database->Get<BotConfig>();

    // Narrows in two steps and falls back in reverse. With bots A, B and C, of which the config
    // allows A and B, a busy A leaves B. If B is busy too, A is returned and its match goes on. If
    // the config allows none, the first of all bots is taken.
    UserInfoList candidates = bots;
    std::erase_if(candidates, [&](const UserInfoPtr& bot) { return !config->CanCreateMatch(bot->profile->id); });
    UserInfoList free = candidates;
    std::erase_if(free, [this](const UserInfoPtr& bot) { return RunningMatchWith(*bot->profile) != nullptr; });

    if (!free.empty()) {
        return ChooseRandomly(free)->profile;
    }
    const UserInfoList& rest = candidates.empty() ? bots : candidates;
    return rest.empty() ? nullptr : rest.front()->profile;
}

OpponentFinder::ProfilePtr OpponentFinder::RandomAIBotOpponent() const {
    const float winRate = _userInfoManager->Mine()->statistic->playerSkills.avgRoundWon;
    const auto bot = _database->Get<BotAIConfig>()->GetRandomBotByPlayerWinRate(winRate);
    return bot ? bot->profile : nullptr;
}

// Picking and reusing both ask here, with the version check on, so they agree on who counts as
// busy.
MatchPtr OpponentFinder::RunningMatchWith(const Profile& player) const {
    return _matchManager->FindPlayingMatchWithFriendId(player.id, true);
}

} // namespace plinkary
