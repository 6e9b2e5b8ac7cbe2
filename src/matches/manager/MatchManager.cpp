/*
 * Keeps the player's stored matches and is the way in for creating, finding, answering and ending
 * them. Building, sending, fetching, bot turns and notifications are delegated to helpers, while
 * this class changes the saved list and emits the events. Player actions save first and announce
 * afterwards, so that listeners see a state already handed to the save. The completionReported
 * flag in each match's user record keeps a finished match from being announced twice.
 */
#include "matches/manager/MatchManager.h"

#include "backend/players/UserInfoManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserCategory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "foundation/time/DeviceClock.h"
#include "matches/bots/AutoPlayer.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/bots/BotRotation.h"
#include "matches/bots/BotTurns.h"
#include "matches/manager/MatchCreator.h"
#include "matches/manager/Opponent.h"
#include "matches/notifications/MatchNotifications.h"
#include "matches/sync/MatchFetcher.h"
#include "matches/sync/PlayerDetails.h"
#include "matches/sync/TurnSender.h"
#include "matches/versions/VersionConfig.h"
#include "round/config/GameModeConfig.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchEvents.h"
#include "round/match/UserMatch.h"

namespace plinkary {

namespace {

constexpr Seconds botCheckAfterStart = 5s;
constexpr Seconds botCheckAfterResume = 2s;

// Sorts past opponents into kinds, newest match first, because the bot rotation judges by the
// recent sequence. An id that is neither a normal player nor a bot counts as Other and keeps its
// place in the sequence.
std::vector<BotRotation::Opponent> PastOpponents(const UserMatch& stored, const UserInfoManager& players) {
    using enum BotRotation::Opponent;
    std::vector<BotRotation::Opponent> opponents;
    for (const MatchPtr& match : NewestFirst(stored.matches)) {
        const std::string id = OpponentId(*match);
        opponents.push_back(players.IsNormalPlayer(id) ? Person : players.IsBot(id) ? SimpleBot : Other);
    }
    return opponents;
}

} // namespace

// The helpers take references to one another, so the class must declare them in this order:
// members are built in declaration order, whatever the list here says. Those given the manager
// itself receive it before it is fully built.
MatchManager::MatchManager()
    : _creator(std::make_unique<MatchCreator>()),
      _autoPlayer(std::make_unique<AutoPlayer>()),
      _playerDetails(std::make_unique<PlayerDetails>()),
      _sender(std::make_unique<TurnSender>(*_playerDetails)),
      _fetcher(std::make_unique<MatchFetcher>(*this, *_sender, *_playerDetails)),
      _botTurns(std::make_unique<BotTurns>(*this)),
      _notifications(std::make_unique<MatchNotifications>(*this, *_botTurns)) {}

// Defaulted here, where the helper types are complete, as unique_ptr needs to delete them.
MatchManager::~MatchManager() = default;

void MatchManager::Start() {
    // Remote configuration can replace the database tables after the start, and the copied game
    // modes have to be taken again then.
    _overrider->OnOverrideDatabaseFinish.Connect(this, &MatchManager::LoadGameModes);
    _playerDetails->Start();
    _botTurns->StartChecking(botCheckAfterStart);
    // Only a logged-in player has matches fetched at the start.
    if (PlayerProfile()->Logged()) {
        FetchAllMatches();
    }
    _notifications->Start();
    _gameData->GetProfileData<UserCategory>()->ClearTrashData();
}

void MatchManager::OnApplicationPause(bool paused) {
    // Bot checks stop in the background, and notifications for bot matches are scheduled in their
    // place. On return the checks begin again after a shorter delay than at the start.
    if (paused) {
        _botTurns->StopChecking();
        _notifications->ReSchedulePushAllBotMatches();
    } else {
        _botTurns->StartChecking(botCheckAfterResume);
    }
}

void MatchManager::LoadGameModes() {
    gameModeMasterData.CloneGameMode(_database->Get<GameModeConfig>()->gameModes);
}

std::shared_ptr<UserMatch> MatchManager::userMatch() const {
    return _gameData->GetProfileData<UserMatch>();
}

std::shared_ptr<UserProfile> MatchManager::PlayerProfile() const {
    return _gameData->GetProfileData<UserProfile>();
}

void MatchManager::SaveUserMatch() const {
    userMatch()->Save();
}

// Creation.

bool MatchManager::canBeCreateMatch(const Profile& opponent) const {
    return _creator->canBeCreateMatch(opponent);
}

MatchPtr MatchManager::CreateMatch(const Profile& opponent, const std::string& topicId, const std::string& ownerTopic) {
    return AddNewMatch(_creator->AddMatchInformation(opponent, topicId, ownerTopic), "");
}

MatchPtr MatchManager::CreatePendingMatch(const Profile& opponent) {
    // Made like any versus match, then set back to pending before it is stored, so the accepted
    // status is never saved.
    const MatchPtr match = _creator->AddMatchInformation(opponent, "", "");
    match->matchStatus = MatchData::MATCH_PENDING;
    return AddNewMatch(match, "");
}

MatchPtr MatchManager::CreateTournamentMatch(const Profile& opponent, const std::string& categoryId) {
    const MatchPtr match = _creator->AddMatchInformation(opponent, "", "");
    // Must be set before AddNewMatch, because the choice of round creator and the use of the
    // category depend on it.
    match->IsTournamentMatch = true;
    return AddNewMatch(match, categoryId);
}

MatchPtr MatchManager::CreateSoloMatch() {
    // The solo match already has its round. It is announced but not added to the stored list, so
    // FindMatch does not find it through this call.
    MatchPtr match = _creator->CreateSoloMatch();
    onNewMatch.Emit(match);
    return match;
}

MatchPtr MatchManager::AddNewMatch(MatchPtr match, const std::string& categoryId) {
    // The round comes first, so the saved record already holds it, and the event comes last, so
    // listeners can find the match by its id.
    NewRound(*match, categoryId);
    AddUserMatch(match);
    onNewMatch.Emit(match);
    return match;
}

RoundPtr MatchManager::NewRound(MatchData& match, const std::string& categoryId) {
    // A finished match gets no further round, and the caller receives null.
    return match.isOver() ? nullptr : _creator->NewRound(match, categoryId);
}

void MatchManager::AddUserMatch(MatchPtr match) {
    userMatch()->matches.push_back(std::move(match));
    SaveUserMatch();
}

// Queries.

MatchPtr MatchManager::FindMatch(const std::string& matchId) const {
    return userMatch()->FindMatch(matchId);
}

// Null covers both an unknown id and a match that is over or, if asked, of another version.
MatchPtr MatchManager::FindPlayingMatch(const std::string& matchId, bool checkVersion) const {
    const MatchPtr match = FindMatch(matchId);
    return match && IsPlaying(*match, checkVersion) ? match : nullptr;
}

MatchPtr MatchManager::FindPlayingMatchWithFriendId(const std::string& friendId, bool checkVersion) const {
    // Returns the first hit in stored order. Rejected matches are left out explicitly, in addition
    // to those that are over.
    return FindFirst(userMatch()->matches, [&](const MatchData& match) {
        return IsPlaying(match, checkVersion) && !match.isRejected() && FindById(match.players, friendId);
    });
}

bool MatchManager::IsPlaying(const MatchData& match, bool checkVersion) const {
    return !match.isOver() &&
           (!checkVersion || _database->Get<MultiplayerConfig>()->IsSameVersion(match.multiplayerVersion));
}

bool MatchManager::IsOwnerOfMatch(const MatchData& match) const {
    return match.ownerId == PlayerProfile()->profile->id;
}

bool MatchManager::IsMatchAccepted(const std::string& matchId) const {
    const MatchPtr match = FindMatch(matchId);
    return match && match->matchStatus == MatchData::MATCH_ACCEPTED;
}

// Never returns null: an unknown id gets a fresh record, which is stored and saved at once.
// Callers rely on this and use the result without a test. Even a mere query can therefore write to
// the save.
std::shared_ptr<UserMatchData> MatchManager::GetUserMatch(const std::string& matchId) const {
    auto shown = userMatch()->FindUserMatch(matchId);
    if (!shown) {
        shown = std::make_shared<UserMatchData>();
        shown->matchId = matchId;
        userMatch()->userMatches[matchId] = shown;
        SaveUserMatch();
    }
    return shown;
}

UserMatchCollection MatchManager::DisplayMatches() const {
    std::vector<MatchPtr> matches = userMatch()->matches;
    // Filters a copy of the list, so the stored one stays whole, though the matches themselves are
    // shared with it. Tournament matches and those of a version that cannot be played are dropped.
    std::erase_if(matches, [this](const MatchPtr& match) {
        return match->IsTournamentMatch || !IsCanPlayMathVersion(*_database, match->multiplayerVersion);
    });
    return UserMatchCollection::Of(std::move(matches));
}

bool MatchManager::ShouldPlayWithBot() const {
    // The debug switch wins outright, without a look at the past opponents.
    return DebugMode::BotEnable() || BotRotation::IsSimpleBotDue(PastOpponents(*userMatch(), *_userInfoManager),
                                                                 _database->Get<BotConfig>()->everyGames);
}

bool MatchManager::ShouldPlayWithNewBotAI() const {
    return BotRotation::IsAIBotDue(PastOpponents(*userMatch(), *_userInfoManager),
                                   _database->Get<BotAIConfig>()->firstGames);
}

// The player's actions.

void MatchManager::ResignMatch(const std::string& matchId) {
    // An unknown id is ignored. Otherwise the change is saved before the withdrawal is sent and
    // listeners are told.
    if (const MatchPtr match = FindMatch(matchId)) {
        match->Resign(LocalPlayerId());
        SaveUserMatch();
        _sender->SendWithdrawal(match);
        onResignMatch.Emit(match);
    }
}

void MatchManager::AcceptMatch(const std::string& matchId) {
    if (const MatchPtr match = FindMatch(matchId)) {
        match->AcceptMatch();
        SaveUserMatch();
        onChallengeMatchUpdate.Emit(match);
    }
}

void MatchManager::RejectMatch(const std::string& matchId) {
    if (const MatchPtr match = FindMatch(matchId)) {
        match->RejectMatch(LocalPlayerId());
        SaveUserMatch();
        _sender->SendWithdrawal(match);
        onChallengeMatchUpdate.Emit(match);
    }
}

// Turns.

void MatchManager::SaveResult(MatchData& match, RoundData& round, std::vector<AnswerViewModel> answers,
                              BonusScoresList bonusScores, std::int64_t playTime) {
    const auto turn = round.FindPlayer();
    // Thrown before anything is changed, so a round without our turn leaves the match as it was.
    if (!turn) {
        throw std::invalid_argument("The local player has no turn in match " + match.id);
    }
    turn->played = true;
    turn->playTime = playTime;
    turn->createdTime = TimeSystem::Now();
    turn->answers = std::move(answers);
    turn->bonusScores = std::move(bonusScores);
    // The match takes the very time of the turn, so the two agree. Nothing is written to disk
    // here; ProcessSubmitAnswer does the saving.
    match.updatedTime = turn->createdTime;
}

void MatchManager::ProcessSubmitAnswer(MatchPtr match, RoundPtr round) {
    // Fetched before the save below, since a missing record would otherwise be created with a save
    // of its own.
    const auto shown = GetUserMatch(match->id);
    shown->myLastUpdatTime = DeviceClock::Now();
    // A turn that ends the match marks the end in the same save: both must land before anyone hears of either, and
    // a second write of the whole list cost the last round's end as much again.
    const bool ends = round->isOver() && match->isOver() && !std::exchange(shown->completionReported, true);
    SaveUserMatch();

    if (round->isOver()) {
        // Listeners hear of the round first, then of the match if it ended, and of the turn last.
        onCompleteRound.Emit(match, round);
        if (ends) {
            ReportCompleteMatch(match);
        }
    }
    onCompleteTurn.Emit(match, round);

    // Whoever completes a round opens the next, and that turn carries both.
    const bool playsOn = round->isOver() && !match->isOver();
    // A turn that leaves the round open is sent, and so is one that ends the match. One that
    // closes round two of a running match waits, and goes out with our turn in round three.
    // Resigned matches and opponents who are not normal players are never sent from here.
    if (!playsOn && !match->Resigned() && _userInfoManager->IsNormalPlayer(OpponentId(*match))) {
        _sender->SendTurn(match);
    }
}

void MatchManager::ProcessSync(MatchPtr localMatch, MatchPtr newMatch) {
    auto& matches = userMatch()->matches;
    // The old record is removed by id and the new one goes to the end of the list, so its position
    // may change. This happens before the events, so a listener looking the match up gets the new
    // record.
    std::erase_if(matches, [&](const MatchPtr& match) { return match->id == localMatch->id; });
    matches.push_back(newMatch);

    // Rounds are compared by position, as far as both records reach. If the local match has two
    // rounds with the second open, and the new one has three with the second over, only round two
    // is announced; the third has no local counterpart and raises nothing.
    const std::size_t shared = std::min(localMatch->rounds.size(), newMatch->rounds.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (const RoundPtr round = newMatch->rounds[i]; round->isOver() && !localMatch->rounds[i]->isOver()) {
            onCompleteRound.Emit(newMatch, round);
        }
    }
}

void MatchManager::InvokeCompleteMatch(MatchPtr match) {
    // The order of the tests matters: an unfinished match returns before its flag is touched, so
    // it can still be reported later. For a finished one the exchange lets just the first call
    // through, including calls after a restart, because the flag is saved.
    if (!match->isOver() || std::exchange(GetUserMatch(match->id)->completionReported, true)) {
        return;
    }
    SaveUserMatch();
    ReportCompleteMatch(match);
}

// Does no check of its own, so callers must have set and saved completionReported first. The
// manager's listeners hear of it before the global match events and the tracking do.
void MatchManager::ReportCompleteMatch(const MatchPtr& match) {
    onCompleteMatch.Emit(match);
    MatchEvents::Get().OnMatchCompleted.Emit();
    _gameEvent->Track(GameEvent::Game::Complete_Match, match);
}

// The backend and the bots.

std::shared_ptr<FindMatches> MatchManager::FetchAllMatches() {
    return _fetcher->FetchAllMatches();
}

bool MatchManager::Fetched() const {
    return _fetcher->Fetched();
}

float MatchManager::GetBotResponseMinute(const std::string& id, bool isTournamentMatch) const {
    return _botTurns->GetBotResponseMinute(id, isTournamentMatch);
}

} // namespace plinkary
