#pragma once

#include "core/player/Profile.h"
#include "foundation/json/JsonOptions.h"
#include "round/match/Result.h"
#include "round/match/RoundData.h"
#include "round/modes/GameModeData.h"
#include "round/statistics/PlayerSkills.h"

namespace plinkary {

struct BC_Player;
class MatchData;
using MatchPtr = std::shared_ptr<MatchData>;

/// The topics that a player followed when they last wrote to the match.
struct PlayerInfo {
    PV_RECORD(PlayerInfo, (), playerId, topicPool)

    std::string playerId;
    std::vector<std::string> topicPool;
};

/// A match: what is saved, what the round scene plays into, and what the other player receives. Turns, round winners
/// and the result are worked out from it on each device and never stored.
class MatchData {
public:
    PV_RECORD(MatchData, (), id, enableModeSelect, totalRound, bonusRound, players, rounds, gameModeData,
              (updatedTime, "updatedTime", AsTicks), resign, ownerId, leaver, multiplayerVersion, topicId,
              ownerTopicIdx, rejectId, matchStatus, playerInfos, matchPlayerSkill, Resigned, IsTournamentMatch)

    static constexpr int TOTAL_VERSUS_ROUND = 5;
    static constexpr int TOTAL_TOURNAMENT_ROUND = 1;
    static constexpr std::string_view MATCH_PENDING = "match_pending";
    static constexpr std::string_view MATCH_ACCEPTED = "match_accepted";
    static constexpr std::string_view MATCH_REJECTED = "match_rejected";
    /// Where the in-memory cache holds the match that the next scene or screen shows.
    static constexpr std::string_view CacheKey = "MatchData";

    using Players = std::vector<std::shared_ptr<Profile>>;

    /// Without an owner, a status or a round.
    static MatchPtr CreateGame(Players players);
    static MatchPtr CreateGameAndInitializeRound(const std::string& firstRoundCategoryId, Players players);
    /// A deep copy: what writing the match to JSON and reading it back gives.
    MatchPtr Clone() const;

    // Players. Each lookup gives null when there is none.
    std::shared_ptr<Profile> GetUserPlayer() const;
    std::shared_ptr<Profile> GetOpponentPlayer() const;
    std::shared_ptr<Profile> GetPlayer(int index) const;
    /// Takes over the name, looks and rank of the player with the same id.
    void UpdatePlayer(const Profile& profile);
    void UpdatePlayer(const BC_Player& player);
    bool IsNonUSMatch() const;

    // Topics.
    void SetupTopic(const std::string& topic, std::string_view ownerTopicId);
    std::shared_ptr<Profile> OwnerTopic() const { return GetPlayer(ownerTopicIdx); }
    const PlayerInfo* FindPlayerInfo(std::string_view playerId) const;
    bool IsContainPlayerInfo(std::string_view playerId) const { return FindPlayerInfo(playerId) != nullptr; }
    void UpdatePlayerTopicPool(std::string playerId, std::vector<std::string> topicPool);

    // Status.
    void Resign(const std::string& playerId) { resign = playerId; }
    void RejectMatch(const std::string& playerId);
    void AcceptMatch() { matchStatus = MATCH_ACCEPTED; }
    bool Resigned() const { return !resign.empty(); }
    bool isPending() const { return matchStatus == MATCH_PENDING; }
    bool isRejected() const { return matchStatus == MATCH_REJECTED; }
    bool isOver() const { return IsTournamentMatch ? IsTournamentMatchOver() : IsNormalMatchOver(); }
    /// A declined match is over only for the challenger.
    bool IsNormalMatchOver() const;
    bool IsTournamentMatchOver() const;
    Result GetResult() const;
    /// The id of the player who plays next; empty when nobody does.
    std::string GetCurrentTurnPlayer() const;

    // Rounds.
    /// Null, with nothing changed, when the match has all its rounds or the last one is not over.
    RoundPtr NewRound(const std::string& categoryId);
    /// Null when there is none.
    RoundPtr LastRound() const { return rounds.empty() ? nullptr : rounds.back(); }
    bool IsFinalRound() const { return std::ssize(rounds) == totalRound; }
    bool LastRoundIsPlaying() const { return !rounds.empty() && !rounds.back()->isOver(); }
    int TotalRoundComplete() const;
    bool ContainsCategoryInRounds(std::string_view categoryId) const;
    bool DidUserPlayedThisTournamentMatch() const;

    // Totals over the finished rounds, for each player of the match.
    ScoreByPlayer GetTotalAnswerScore() const;
    PlayTimeByPlayer GetTotalPlayTime() const;
    ScoreByPlayer GetTotalWinScore() const;

    /// Made on the creator's device; not the backend's id.
    std::string id;
    bool enableModeSelect = false;
    int totalRound = TOTAL_VERSUS_ROUND;
    /// Counted from 1; 0 means none.
    int bonusRound = 3;
    /// The creator first. Neither this list nor `rounds` holds a null.
    Players players;
    std::vector<RoundPtr> rounds;
    GameModeData gameModeData;
    DateTime updatedTime;
    /// The id of the player who resigned.
    std::string resign;
    std::string ownerId;
    /// The id of the player who abandoned the match.
    std::string leaver;
    std::string multiplayerVersion;
    std::string topicId;
    /// The place in `players` of the one whose topic is played; -1 when none.
    int ownerTopicIdx = -1;
    /// The id of the player who declined the match.
    std::string rejectId;
    std::string matchStatus;
    std::vector<PlayerInfo> playerInfos;
    /// The creator's skill when the match began, which a bot opponent plays to.
    std::optional<PlayerSkills> matchPlayerSkill;
    bool IsTournamentMatch = false;

private:
    void OnDeserialized();
    Result CompareRoundWins() const;
};

} // namespace plinkary
