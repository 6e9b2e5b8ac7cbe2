#pragma once

#include "foundation/net/BackendProtocol.h"
#include "platform/backend/BackendReply.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plinkary {

/// Addresses an asynchronous match.
struct MatchAddress {
    std::string ownerId;
    std::string matchId;
};

/// What a turn leaves behind. The state, summary and statistics are JSON objects as text.
struct MatchTurn {
    std::string jsonMatchState = "{}";
    /// Empty once nobody is left to play.
    std::string nextPlayer{};
    std::string jsonSummary = "{}";
    std::string jsonStatistics = "{}";
};

/// A local file and its place among the player's files at the backend.
struct FileUpload {
    std::string cloudPath;
    std::string cloudFilename;
    bool shareable = true;
    bool replaceIfExists = true;
    std::filesystem::path localPath{};
};

enum class PushPlatform { iOS, GooglePlayAndroid };

/// The backend service as the game sees it. One client serves the whole process, so its session outlives a reboot.
///
/// Calls reach the backend in the order in which they were made. Each comment gives the `data` of the reply; where
/// none is given it is an empty object. Times are milliseconds since 1970. A call made before this device has ever
/// logged in fails with `BackendReason::NotLoggedIn`, one made on a lapsed session with `SessionExpired`.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    // Stored identity. Deleting the player resets all of it.

    virtual bool IsAuthenticated() const = 0;
    /// The player of the last successful authentication.
    virtual std::string GetStoredProfileId() const = 0;
    /// Also ends the session.
    virtual void ResetStoredProfileId() = 0;
    virtual void ResetStoredAnonymousId() = 0;
    virtual void ResetStoredAuthenticationType() = 0;

    // Accounts. A successful authentication gives {id, profileId, newUser, playerName} and makes that player the
    // caller of later calls; a failed one leaves the session as it was.

    virtual void AuthenticateAnonymous(BackendReply reply) = 0;
    /// Fails with `BadSocialToken`, or with `UnknownIdentity` when the player is missing and not to be created.
    virtual void AuthenticateFacebook(const std::string& userId, const std::string& token, bool createIfMissing,
                                      BackendReply reply) = 0;
    /// Fails with `BadAppleToken` or `UnknownIdentity`.
    virtual void AuthenticateApple(const std::string& userId, const std::string& idToken, bool createIfMissing,
                                   BackendReply reply) = 0;
    /// Fails with `BadSocialToken`, `IdentityTaken` or `IdentityAlreadyAttached`.
    virtual void AttachFacebookIdentity(const std::string& userId, const std::string& token, BackendReply reply) = 0;
    virtual void DeletePlayer(BackendReply reply) = 0;
    virtual void UpdateName(const std::string& playerName, BackendReply reply) = 0;
    virtual void UpdatePictureUrl(const std::string& pictureUrl, BackendReply reply) = 0;
    /// Replaces all attributes by an object of texts.
    virtual void UpdateAttributes(const std::string& jsonAttributes, BackendReply reply) = 0;

    // Singletons: "profile", "summary" and "inventory_delta". An entity is
    // {entityId, entityType, version, createdAt, updatedAt, acl: {other}, data}; its first version is 1.

    /// Gives the entity with its new version, without `data`. A `version` of -1 overwrites any version.
    virtual void UpdateSingleton(const std::string& entityType, const std::string& jsonData, const std::string& jsonAcl,
                                 int version, BackendReply reply) = 0;
    /// Gives the entity, or null when there is none.
    virtual void GetSingleton(const std::string& entityType, BackendReply reply) = 0;
    /// Gives {entities: [entity]}, which is empty for an unknown player.
    virtual void GetSharedEntities(const std::string& profileId, BackendReply reply) = 0;

    // Matchmaking.

    virtual void EnableMatchMaking(BackendReply reply) = 0;
    /// Gives {matchesFound: [{playerId, playerName, pictureUrl}]}: other players who hold all the attributes ("{}"
    /// for anybody) and are rated within `rangeDelta` of the caller.
    virtual void FindPlayers(int rangeDelta, int maxMatches, const std::string& jsonAttributes, BackendReply reply) = 0;

    // Asynchronous matches. A match is {gameId, ownerId, matchId, version, createdAt, updatedAt,
    // players: [{playerId, playerName, pictureUrl}], status: {status, currentPlayer}, summary}.

    /// Gives the match. `jsonOpponents` is [{platform, id}] and may list the caller too.
    virtual void CreateMatchWithInitialTurn(const std::string& jsonOpponents, const MatchTurn& turn,
                                            BackendReply reply) = 0;
    /// Gives the match with its new version. Fails with `VersionMismatch` or `MatchCompleted`.
    virtual void SubmitTurn(const MatchAddress& match, std::uint64_t version, const MatchTurn& turn,
                            BackendReply reply) = 0;
    /// Gives {version}. The other players go on seeing the match until they complete it too, so that none of them
    /// misses its last turn.
    virtual void CompleteMatch(const MatchAddress& match, BackendReply reply) = 0;
    virtual void DeleteMatch(const MatchAddress& match, BackendReply reply) = 0;
    /// Gives {results: [match]}, oldest first.
    virtual void FindMatches(BackendReply reply) = 0;

    // Leaderboards.

    virtual void PostScore(const std::string& leaderboardId, std::int64_t score, const std::string& jsonData,
                           BackendReply reply) = 0;
    /// Gives {leaderboard: [{playerId, score, data, index, rank, name, pictureUrl}]}, high to low. Both indexes
    /// count from 0 and are included.
    virtual void GetLeaderboardPage(const std::string& leaderboardId, int from, int to, BackendReply reply) = 0;

    // Friends.

    /// Friendship is mutual. Ids that name no player, such as a bot's, are skipped.
    virtual void AddFriends(const std::vector<std::string>& profileIds, BackendReply reply) = 0;
    /// Gives {server_time (text), friends: [{playerId, name, pictureUrl, externalData: {externalId, name,
    /// pictureUrl}}]}; `externalData` only for friends with a social identity.
    virtual void ListFriends(BackendReply reply) = 0;
    /// Gives {playerId, playerName, email}, or fails with `UnknownIdentity`.
    virtual void GetProfileForFacebookId(const std::string& socialId, BackendReply reply) = 0;

    // Events between players.

    /// Gives {evId}.
    virtual void SendEvent(const std::string& toProfileId, const std::string& eventType, const std::string& jsonData,
                           BackendReply reply) = 0;
    /// Gives {incoming_events: [{evId, eventType, eventData, fromPlayerId, toPlayerId, createdAt (text)}]}.
    virtual void GetEvents(BackendReply reply) = 0;
    virtual void UpdateIncomingEventData(const std::string& evId, const std::string& jsonData, BackendReply reply) = 0;
    virtual void DeleteIncomingEvent(const std::string& evId, BackendReply reply) = 0;

    // Push messages. Devices collect them through `PushInboxClient`.

    virtual void RegisterPushToken(PushPlatform platform, const std::string& token, BackendReply reply) = 0;
    virtual void DeregisterAllPushTokens(BackendReply reply) = 0;
    virtual void SendNormalizedPush(const std::string& toProfileId, const std::string& jsonAlertContent,
                                    const std::string& jsonCustomData, BackendReply reply) = 0;

    /// Gives {server_time}.
    virtual void ReadServerTime(BackendReply reply) = 0;
    virtual void UploadFile(const FileUpload& upload, BackendReply reply) = 0;
};

} // namespace plinkary
