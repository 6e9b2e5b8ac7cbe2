#pragma once

#include "foundation/Owner.h"
#include "foundation/json/JsonFwd.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {

class BackendConnection;

/// The client of our own server, whether that runs in this process or elsewhere.
class HttpBackendClient final : public IBackendClient, public Owner {
public:
    explicit HttpBackendClient(BackendConnection& connection) : _connection(connection) {}

    bool IsAuthenticated() const override;
    std::string GetStoredProfileId() const override;
    void ResetStoredProfileId() override;
    void ResetStoredAnonymousId() override;
    void ResetStoredAuthenticationType() override;

    void AuthenticateAnonymous(BackendReply reply) override;
    void AuthenticateFacebook(const std::string& userId, const std::string& token, bool createIfMissing,
                              BackendReply reply) override;
    void AuthenticateApple(const std::string& userId, const std::string& idToken, bool createIfMissing,
                           BackendReply reply) override;
    void AttachFacebookIdentity(const std::string& userId, const std::string& token, BackendReply reply) override;
    void DeletePlayer(BackendReply reply) override;
    void UpdateName(const std::string& playerName, BackendReply reply) override;
    void UpdatePictureUrl(const std::string& pictureUrl, BackendReply reply) override;
    void UpdateAttributes(const std::string& jsonAttributes, BackendReply reply) override;

    void UpdateSingleton(const std::string& entityType, const std::string& jsonData, const std::string& jsonAcl,
                         int version, BackendReply reply) override;
    void GetSingleton(const std::string& entityType, BackendReply reply) override;
    void GetSharedEntities(const std::string& profileId, BackendReply reply) override;

    void EnableMatchMaking(BackendReply reply) override;
    void FindPlayers(int rangeDelta, int maxMatches, const std::string& jsonAttributes, BackendReply reply) override;

    void CreateMatchWithInitialTurn(const std::string& jsonOpponents, const MatchTurn& turn,
                                    BackendReply reply) override;
    void SubmitTurn(const MatchAddress& match, std::uint64_t version, const MatchTurn& turn,
                    BackendReply reply) override;
    void CompleteMatch(const MatchAddress& match, BackendReply reply) override;
    void DeleteMatch(const MatchAddress& match, BackendReply reply) override;
    void FindMatches(BackendReply reply) override;

    void PostScore(const std::string& leaderboardId, std::int64_t score, const std::string& jsonData,
                   BackendReply reply) override;
    void GetLeaderboardPage(const std::string& leaderboardId, int from, int to, BackendReply reply) override;

    void AddFriends(const std::vector<std::string>& profileIds, BackendReply reply) override;
    void ListFriends(BackendReply reply) override;
    void GetProfileForFacebookId(const std::string& socialId, BackendReply reply) override;

    void SendEvent(const std::string& toProfileId, const std::string& eventType, const std::string& jsonData,
                   BackendReply reply) override;
    void GetEvents(BackendReply reply) override;
    void UpdateIncomingEventData(const std::string& evId, const std::string& jsonData, BackendReply reply) override;
    void DeleteIncomingEvent(const std::string& evId, BackendReply reply) override;

    void RegisterPushToken(PushPlatform platform, const std::string& token, BackendReply reply) override;
    void DeregisterAllPushTokens(BackendReply reply) override;
    void SendNormalizedPush(const std::string& toProfileId, const std::string& jsonAlertContent,
                            const std::string& jsonCustomData, BackendReply reply) override;

    void ReadServerTime(BackendReply reply) override;
    void UploadFile(const FileUpload& upload, BackendReply reply) override;

private:
    void AuthenticateWith(IdentityKind provider, const std::string& userId, const std::string& token,
                          bool createIfMissing, BackendReply reply);
    void Authenticate(IdentityKind kind, std::string_view operation, const Json& arguments, BackendReply reply);
    void OnAuthenticated(IdentityKind kind, const std::string& text, const BackendReply& reply);
    /// Sends a call that needs a session.
    void Send(std::string_view operation, const Json& arguments, BackendReply reply);

    BackendConnection& _connection;
};

} // namespace plinkary
