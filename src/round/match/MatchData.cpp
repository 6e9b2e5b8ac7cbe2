/*
 * Creates matches, keeps their players, topics and rounds in order, and works out from them whose
 * turn it is and who has won. NewRound appends to the round list, the round objects report who has
 * played and scored, and turn, end and result are derived from them on every call. Several answers
 * depend on LocalPlayerId, so the same match can read differently on each device. Players and
 * rounds are shared pointers that are used without null checks, which is why nulls are removed on
 * creation and after reading.
 */
#include "round/match/MatchData.h"

#include "core/config/PVGameDatabase.h"
#include "core/time/TimeSystem.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "foundation/math/Saturating.h"
#include "round/config/MatchConfig.h"
#include "round/match/CloudMatchData.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchEvents.h"

namespace plinkary {
namespace {

template <class ByPlayer>
ByPlayer SumOverRounds(const MatchData& match, ByPlayer (RoundData::*valuesOf)() const) {
    ByPlayer totals;
    for (const auto& player : match.players) {
        // Every player gets an entry even when there are no rounds, and CompareRoundWins relies on
        // that.
        totals[player->id] = 0;
    }
    for (const auto& round : match.rounds) {
        const ByPlayer values = (*round.*valuesOf)();
        // Going through the totals, not the round's values, leaves out ids that are not players of
        // the match.
        for (auto& [playerId, total] : totals) {
            total = SaturatingAdd(total, ValueOr(values, playerId));
        }
    }
    return totals;
}

} // namespace

// The owner stays empty here, and until the caller sets one GetCurrentTurnPlayer names nobody.
MatchPtr MatchData::CreateGame(Players players) {
    const auto config = PVGameDatabase::Instance()->Get<MatchConfig>();
    auto match = std::make_shared<MatchData>();
    match->id = NewGuid();
    match->updatedTime = TimeSystem::Now();
    match->totalRound = config->TotalRoundPerMatch;
    match->bonusRound = config->BonusRound();
    match->players = std::move(players);
    std::erase(match->players, nullptr);
    return match;
}

MatchPtr MatchData::CreateGameAndInitializeRound(const std::string& firstRoundCategoryId, Players players) {
    auto match = CreateGame(std::move(players));
    // This emits the new-round event, so its handlers run before the status becomes pending.
    match->NewRound(firstRoundCategoryId);
    match->matchStatus = MATCH_PENDING;
    return match;
}

// Member by member, not through a JSON tree, which was most of a bot turn.
MatchPtr MatchData::Clone() const {
    return CopyRecord(*this);
}

void MatchData::OnDeserialized() {
    std::erase(players, nullptr);
    std::erase(rounds, nullptr);
}

std::shared_ptr<Profile> MatchData::GetUserPlayer() const {
    return FindById(players, LocalPlayerId());
}

std::shared_ptr<Profile> MatchData::GetOpponentPlayer() const {
    // The first player with another id, so before a login, when the local id is empty, this is
    // simply the first player whose id is not empty.
    return FindFirst(players, [me = LocalPlayerId()](const Profile& player) { return player.id != me; });
}

std::shared_ptr<Profile> MatchData::GetPlayer(int index) const {
    return SafeGetByIndex(players, index).value_or(nullptr);
}

void MatchData::UpdatePlayer(const Profile& profile) {
    // The shared profile is changed in place, so everyone holding the pointer sees the update. An
    // unknown id changes nothing.
    if (const auto player = FindById(players, profile.id)) {
        player->name = profile.name;
        player->avatar = profile.avatar;
        player->AvatarImageId = profile.AvatarImageId;
        player->AvatarFrameId = profile.AvatarFrameId;
        player->socialId = profile.socialId;
        // Or the rank that the opponent sees stays the one of the match's first turn.
        player->userExperience = profile.userExperience;
    }
}

void MatchData::UpdatePlayer(const BC_Player& player) {
    if (const auto known = FindById(players, player.playerId)) {
        known->name = player.playerName;
        known->avatar = player.pictureUrl;
    }
}

bool MatchData::IsNonUSMatch() const {
    // Either player may be missing, for example before a login, and then does not count.
    const auto isNonUS = [](const std::shared_ptr<Profile>& player) { return player && player->IsNonUS(); };
    return isNonUS(GetUserPlayer()) || isNonUS(GetOpponentPlayer());
}

void MatchData::SetupTopic(const std::string& topic, std::string_view ownerTopicId) {
    topicId = topic;
    ownerTopicIdx = ownerTopicId.empty() ? -1 : IndexOf(players, FindById(players, ownerTopicId));
}

const PlayerInfo* MatchData::FindPlayerInfo(std::string_view playerId) const {
    const auto info = std::ranges::find(playerInfos, playerId, &PlayerInfo::playerId);
    // Points into the list, so the result must not be kept across a call to UpdatePlayerTopicPool.
    return info == playerInfos.end() ? nullptr : &*info;
}

void MatchData::UpdatePlayerTopicPool(std::string playerId, std::vector<std::string> topicPool) {
    // Removing the old entry first keeps one entry per player. It must also come before the push,
    // which moves the id away.
    std::erase_if(playerInfos, [&](const PlayerInfo& info) { return info.playerId == playerId; });
    playerInfos.push_back({std::move(playerId), std::move(topicPool)});
}

void MatchData::RejectMatch(const std::string& playerId) {
    rejectId = playerId;
    matchStatus = MATCH_REJECTED;
}

bool MatchData::IsNormalMatchOver() const {
    // Only finished rounds count towards the total: with five rounds, the match goes on while the
    // fifth is still being played.
    return !leaver.empty() || Resigned() || (isRejected() && rejectId != LocalPlayerId()) ||
           TotalRoundComplete() >= totalRound;
}

bool MatchData::IsTournamentMatchOver() const {
    // The single round alone decides; leaving, resigning and declining do not end a tournament
    // match.
    return !rounds.empty() && rounds.front()->isOver();
}

Result MatchData::GetResult() const {
    if (!isOver()) {
        return Result::NotOver;
    }
    // Quitting outranks rejection and round wins, and a leaver outranks a resignation. Whoever did
    // not quit wins, whatever the score.
    if (const std::string& quitter = leaver.empty() ? resign : leaver; !quitter.empty()) {
        return quitter == LocalPlayerId() ? Result::Resign : Result::Win;
    }
    return isRejected() ? Result::Rejected : CompareRoundWins();
}

Result MatchData::CompareRoundWins() const {
    const ScoreByPlayer wins = GetTotalWinScore();
    const auto opponent = GetOpponentPlayer();
    const int mine = ValueOr(wins, LocalPlayerId());
    // The lookup cannot miss, as the totals hold every player of the match. Without an opponent,
    // the other side counts as 0.
    const int theirs = opponent ? wins.at(opponent->id) : 0;
    if (mine == theirs) {
        return Result::Draw;
    }
    return mine > theirs ? Result::Win : Result::Lose;
}

std::string MatchData::GetCurrentTurnPlayer() const {
    if (ownerId.empty() || isOver()) {
        return {};
    }
    if (rounds.empty()) {
        return ownerId;
    }
    // Whoever completes a round opens the next, so the owner opens the odd ones.
    auto first = rounds.back()->FindPlayer(ownerId);
    auto second =
        FindFirst(rounds.back()->players, [&](const RoundPlayerData& turn) { return turn.userId != ownerId; });
    // With owner A and opponent B, A plays first in round 1 and B in round 2.
    if (rounds.size() % 2 == 0) {
        std::swap(first, second);
    }
    // The opener goes first and then the other. Once both have played, this still names the
    // second, who opens the next round: after round 1 that is B, and in round 2 the swap puts B
    // first. Without a second player, it is always the first.
    const auto next = (first && !first->played) || !second ? first : second;
    return next ? next->userId : "";
}

RoundPtr MatchData::NewRound(const std::string& categoryId) {
    // Tournament matches ignore totalRound and stop at one round.
    if (std::ssize(rounds) >= (IsTournamentMatch ? TOTAL_TOURNAMENT_ROUND : totalRound) || LastRoundIsPlaying()) {
        return nullptr;
    }
    const auto round = std::make_shared<RoundData>();
    round->categoryId = categoryId;
    for (const auto& player : players) {
        // Each player needs an entry from the start, since the turn is worked out from these
        // entries before anyone has played.
        round->players.emplace_back(std::make_shared<RoundPlayerData>())->userId = player->id;
    }
    rounds.push_back(round);
    // Sent after the round is in the list, so handlers already find it as the last round of the
    // match.
    MatchEvents::Get().OnNewRoundAction.Emit(*this, *round);
    return round;
}

int MatchData::TotalRoundComplete() const {
    return static_cast<int>(std::ranges::count_if(rounds, &RoundData::isOver));
}

bool MatchData::ContainsCategoryInRounds(std::string_view categoryId) const {
    return std::ranges::find(rounds, categoryId, &RoundData::categoryId) != rounds.end();
}

bool MatchData::DidUserPlayedThisTournamentMatch() const {
    return !rounds.empty() && rounds.front()->DidUserPlayedThisRound();
}

ScoreByPlayer MatchData::GetTotalAnswerScore() const {
    return SumOverRounds(*this, &RoundData::GetAnswersScore);
}

PlayTimeByPlayer MatchData::GetTotalPlayTime() const {
    return SumOverRounds(*this, &RoundData::GetPlayTime);
}

ScoreByPlayer MatchData::GetTotalWinScore() const {
    return SumOverRounds(*this, &RoundData::GetWinScore);
}

} // namespace plinkary
