/*
 * Turns the game's backend operations into an operation name with JSON arguments and hands them to
 * the connection, which queues them. Logins go through Authenticate, whose reply opens the session
 * and stores the profile id; other calls go through Send, which refuses them while the device has
 * neither a session nor a stored profile id. Arguments that arrive as JSON text are embedded as
 * JSON values and not as strings. Outcomes reach the caller through its BackendReply, and failures
 * found before anything is sent are posted rather than reported at once.
 */
#include "platform/backend/HttpBackendClient.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "foundation/text/Encoding.h"
#include "platform/backend/BackendConnection.h"

namespace plinkary {
namespace {

// The profile id and the authentication type are kept in Preferences, the anonymous id in
// CredentialStore, so a change must go through the store that holds the key.
constexpr char profileIdKey[] = "Backend.profileId";
constexpr char anonymousIdKey[] = "Backend.anonymousId";
constexpr char authenticationTypeKey[] = "Backend.authenticationType";

/// A text that is not JSON travels as null, which the backend refuses by name.
Json Embed(const std::string& text) {
    return TryParseJson(text).value_or(Json());
}

Json Arguments(const MatchAddress& match) {
    return {{"ownerId", match.ownerId}, {"matchId", match.matchId}};
}

// Holds only what a new match and a later turn have in common; the callers add the opponents, or
// the address and the version.
Json Arguments(const MatchTurn& turn) {
    return {{"matchState", Embed(turn.jsonMatchState)},
            {"nextPlayer", turn.nextPlayer},
            {"summary", Embed(turn.jsonSummary)},
            {"statistics", Embed(turn.jsonStatistics)}};
}

Json Credential(IdentityKind provider, const std::string& userId, const std::string& token) {
    return {{"provider", ToString(provider)}, {"userId", userId}, {"token", token}};
}

// Posted because a BackendReply promises no answer before the next frame, and a caller may not be
// ready for one inside its own call. The lambda copies only the pointer of the message, so pass a
// string literal.
void FailNextFrame(int status, int reasonCode, const char* message, BackendReply reply) {
    Engine::Get().Post(Callback<>::Unowned([=, reply = std::move(reply)] { reply.Fail(status, reasonCode, message); }));
}

} // namespace

// Means a session in this process. A profile id stored by an earlier run does not count, though
// Send accepts it.
bool HttpBackendClient::IsAuthenticated() const {
    return _connection.HasSession();
}

std::string HttpBackendClient::GetStoredProfileId() const {
    return Preferences::Get().GetString(profileIdKey);
}

// The session ends together with the id. Send lets a call through if either is there, so a session
// left open would carry further calls for the player just forgotten.
void HttpBackendClient::ResetStoredProfileId() {
    Preferences::Get().DeleteKey(profileIdKey);
    _connection.EndSession();
}

// With no id stored, the next AuthenticateAnonymous makes a new one and logs in as a new player.
void HttpBackendClient::ResetStoredAnonymousId() {
    CredentialStore::Get().DeleteKey(anonymousIdKey);
}

void HttpBackendClient::ResetStoredAuthenticationType() {
    Preferences::Get().DeleteKey(authenticationTypeKey);
}

void HttpBackendClient::AuthenticateAnonymous(BackendReply reply) {
    // The id is saved before it is sent, so that a lost reply cannot orphan the new player.
    CredentialStore& credentials = CredentialStore::Get();
    if (credentials.GetString(anonymousIdKey).empty()) {
        // A profile id left from another login would make createIfMissing false below, and the new
        // anonymous id would have no player to find. The removal is saved before the new id is, so
        // that a stop between the two saves leaves neither, and the next start comes through here
        // again.
        ResetStoredProfileId();
        Preferences::Get().Save();
        credentials.SetString(anonymousIdKey, RandomToken());
        credentials.Save();
    }
    // A player may be created only while no profile id is known. The first login sends true; if
    // its reply is lost, the retry sends the same anonymous id with true again; once a login has
    // stored profile "p1", later ones send false.
    Authenticate(
        IdentityKind::Anonymous, "account.authenticateAnonymous",
        {{"anonymousId", credentials.GetString(anonymousIdKey)}, {"createIfMissing", GetStoredProfileId().empty()}},
        std::move(reply));
}

void HttpBackendClient::AuthenticateFacebook(const std::string& userId, const std::string& token, bool createIfMissing,
                                             BackendReply reply) {
    AuthenticateWith(IdentityKind::Facebook, userId, token, createIfMissing, std::move(reply));
}

void HttpBackendClient::AuthenticateApple(const std::string& userId, const std::string& idToken, bool createIfMissing,
                                          BackendReply reply) {
    AuthenticateWith(IdentityKind::Apple, userId, idToken, createIfMissing, std::move(reply));
}

// Goes through Send and not Authenticate, so the session and the stored authentication type stay
// as they are.
void HttpBackendClient::AttachFacebookIdentity(const std::string& userId, const std::string& token,
                                               BackendReply reply) {
    Send("account.attachIdentity", Credential(IdentityKind::Facebook, userId, token), std::move(reply));
}

// The stored ids are dropped only once the backend confirms, so after a failure the player is
// still known here and the call can be repeated. The caller's onSuccess comes last and finds the
// session already ended.
void HttpBackendClient::DeletePlayer(BackendReply reply) {
    const auto forgetPlayer = [this, onSuccess = reply.onSuccess](const std::string& text) {
        ResetStoredProfileId();
        ResetStoredAnonymousId();
        ResetStoredAuthenticationType();
        onSuccess(text);
    };
    Send("account.delete", Json::object(), {{this, forgetPlayer}, reply.onFailure});
}

void HttpBackendClient::UpdateName(const std::string& playerName, BackendReply reply) {
    Send("account.updateName", {{"playerName", playerName}}, std::move(reply));
}

void HttpBackendClient::UpdatePictureUrl(const std::string& pictureUrl, BackendReply reply) {
    Send("account.updatePicture", {{"pictureUrl", pictureUrl}}, std::move(reply));
}

void HttpBackendClient::UpdateAttributes(const std::string& jsonAttributes, BackendReply reply) {
    Send("account.updateAttributes", {{"attributes", Embed(jsonAttributes)}}, std::move(reply));
}

void HttpBackendClient::UpdateSingleton(const std::string& entityType, const std::string& jsonData,
                                        const std::string& jsonAcl, int version, BackendReply reply) {
    Send("singleton.update",
         {{"entityType", entityType}, {"data", Embed(jsonData)}, {"acl", Embed(jsonAcl)}, {"version", version}},
         std::move(reply));
}

void HttpBackendClient::GetSingleton(const std::string& entityType, BackendReply reply) {
    Send("singleton.read", {{"entityType", entityType}}, std::move(reply));
}

void HttpBackendClient::GetSharedEntities(const std::string& profileId, BackendReply reply) {
    Send("singleton.readShared", {{"profileId", profileId}}, std::move(reply));
}

// An operation without arguments still sends an empty object, not null.
void HttpBackendClient::EnableMatchMaking(BackendReply reply) {
    Send("matchmaking.enable", Json::object(), std::move(reply));
}

void HttpBackendClient::FindPlayers(int rangeDelta, int maxMatches, const std::string& jsonAttributes,
                                    BackendReply reply) {
    Send("matchmaking.findPlayers",
         {{"rangeDelta", rangeDelta}, {"maxMatches", maxMatches}, {"attributes", Embed(jsonAttributes)}},
         std::move(reply));
}

void HttpBackendClient::CreateMatchWithInitialTurn(const std::string& jsonOpponents, const MatchTurn& turn,
                                                   BackendReply reply) {
    Json arguments = Arguments(turn);
    arguments["opponents"] = Embed(jsonOpponents);
    Send("match.create", arguments, std::move(reply));
}

void HttpBackendClient::SubmitTurn(const MatchAddress& match, std::uint64_t version, const MatchTurn& turn,
                                   BackendReply reply) {
    Json arguments = Arguments(turn);
    // Merges the address into the turn's object. The two share no key, so nothing is overwritten:
    // matchState, nextPlayer, summary and statistics are joined by ownerId and matchId, and then
    // by the version.
    arguments.update(Arguments(match));
    arguments["version"] = version;
    Send("match.submitTurn", arguments, std::move(reply));
}

// Sends the address alone, with no version, unlike SubmitTurn.
void HttpBackendClient::CompleteMatch(const MatchAddress& match, BackendReply reply) {
    Send("match.complete", Arguments(match), std::move(reply));
}

void HttpBackendClient::DeleteMatch(const MatchAddress& match, BackendReply reply) {
    Send("match.delete", Arguments(match), std::move(reply));
}

void HttpBackendClient::FindMatches(BackendReply reply) {
    Send("match.list", Json::object(), std::move(reply));
}

void HttpBackendClient::PostScore(const std::string& leaderboardId, std::int64_t score, const std::string& jsonData,
                                  BackendReply reply) {
    Send("leaderboard.postScore", {{"leaderboardId", leaderboardId}, {"score", score}, {"data", Embed(jsonData)}},
         std::move(reply));
}

void HttpBackendClient::GetLeaderboardPage(const std::string& leaderboardId, int from, int to, BackendReply reply) {
    Send("leaderboard.readPage", {{"leaderboardId", leaderboardId}, {"from", from}, {"to", to}}, std::move(reply));
}

void HttpBackendClient::AddFriends(const std::vector<std::string>& profileIds, BackendReply reply) {
    Send("friend.add", {{"profileIds", profileIds}}, std::move(reply));
}

void HttpBackendClient::ListFriends(BackendReply reply) {
    Send("friend.list", Json::object(), std::move(reply));
}

void HttpBackendClient::GetProfileForFacebookId(const std::string& socialId, BackendReply reply) {
    Send("friend.findBySocialId", {{"socialId", socialId}}, std::move(reply));
}

void HttpBackendClient::SendEvent(const std::string& toProfileId, const std::string& eventType,
                                  const std::string& jsonData, BackendReply reply) {
    // The payload is nested as JSON: the text {"a":1} travels as an object with the member a, not
    // as a quoted string.
    Send("event.send", {{"toProfileId", toProfileId}, {"eventType", eventType}, {"data", Embed(jsonData)}},
         std::move(reply));
}

void HttpBackendClient::GetEvents(BackendReply reply) {
    Send("event.list", Json::object(), std::move(reply));
}

void HttpBackendClient::UpdateIncomingEventData(const std::string& evId, const std::string& jsonData,
                                                BackendReply reply) {
    Send("event.update", {{"evId", evId}, {"data", Embed(jsonData)}}, std::move(reply));
}

void HttpBackendClient::DeleteIncomingEvent(const std::string& evId, BackendReply reply) {
    Send("event.delete", {{"evId", evId}}, std::move(reply));
}

void HttpBackendClient::RegisterPushToken(PushPlatform platform, const std::string& token, BackendReply reply) {
    // Any platform other than iOS is sent as Android, so a new PushPlatform member needs a change
    // here.
    Send("push.register", {{"platform", platform == PushPlatform::iOS ? "iOS" : "Android"}, {"token", token}},
         std::move(reply));
}

void HttpBackendClient::DeregisterAllPushTokens(BackendReply reply) {
    Send("push.deregisterAll", Json::object(), std::move(reply));
}

void HttpBackendClient::SendNormalizedPush(const std::string& toProfileId, const std::string& jsonAlertContent,
                                           const std::string& jsonCustomData, BackendReply reply) {
    // The two texts are parsed separately, so custom data that is not JSON becomes null without
    // touching the alert.
    Send("push.send",
         {{"toProfileId", toProfileId},
          {"alertContent", Embed(jsonAlertContent)},
          {"customData", Embed(jsonCustomData)}},
         std::move(reply));
}

// Subject to the login check in Send like the other calls, so it fails on a device where nobody
// has logged in.
void HttpBackendClient::ReadServerTime(BackendReply reply) {
    Send("time.read", Json::object(), std::move(reply));
}

// Reads the whole file into memory and sends it inside the JSON arguments. Base64 makes four
// characters of three bytes, so a file of 3,000 bytes adds 4,000 characters to the request.
void HttpBackendClient::UploadFile(const FileUpload& upload, BackendReply reply) {
    const auto content = Files::TryRead(upload.localPath);
    if (!content) {
        FailNextFrame(400, BackendReason::UnreadableFile, "The file to upload cannot be read", std::move(reply));
        return;
    }
    Send("file.upload",
         {{"cloudPath", upload.cloudPath},
          {"cloudFilename", upload.cloudFilename},
          {"shareable", upload.shareable},
          {"replaceIfExists", upload.replaceIfExists},
          {"content", ToBase64(*content)}},
         std::move(reply));
}

// The provider is passed on twice: within the credential for the backend, and as the kind that
// OnAuthenticated stores once the login succeeds.
void HttpBackendClient::AuthenticateWith(IdentityKind provider, const std::string& userId, const std::string& token,
                                         bool createIfMissing, BackendReply reply) {
    Json arguments = Credential(provider, userId, token);
    arguments["createIfMissing"] = createIfMissing;
    Authenticate(provider, "account.authenticate", arguments, std::move(reply));
}

// Calls the connection directly, because the check in Send would refuse the first login on a
// device with no stored profile id. The caller's onFailure is handed over as it is; only success
// passes through OnAuthenticated first.
void HttpBackendClient::Authenticate(IdentityKind kind, std::string_view operation, const Json& arguments,
                                     BackendReply reply) {
    const auto onSuccess = [this, kind, reply](const std::string& text) { OnAuthenticated(kind, text, reply); };
    _connection.Send(operation, arguments, {{this, onSuccess}, reply.onFailure});
}

void HttpBackendClient::OnAuthenticated(IdentityKind kind, const std::string& text, const BackendReply& reply) {
    Json answer = Embed(text);
    const std::string sessionId = JsonString(JsonMember(answer, "data"), "sessionId");
    const std::string profileId = JsonString(JsonMember(answer, "data"), "profileId");
    // Checked before anything is stored, so an unreadable reply leaves the earlier session and
    // profile id in place. It is reported like a backend that was not reached.
    if (sessionId.empty() || profileId.empty()) {
        reply.Fail(backendNetworkFailure, BackendReason::Unreachable, "The reply to the login cannot be read");
        return;
    }
    // Opened before the caller hears of the login. The connection sends its next call only after
    // this handler returns, so calls already waiting behind the login carry the new session id
    // too.
    _connection.BeginSession(sessionId);
    Preferences::Get().SetString(profileIdKey, profileId);
    Preferences::Get().SetString(authenticationTypeKey, std::string(ToString(kind)));
    Preferences::Get().Save();

    // The session id is a secret, and callers log replies.
    answer["data"].erase("sessionId");
    // The caller gets the shortened answer, not the received text: a data object with sessionId
    // "s1" and profileId "p1" arrives with the profileId alone.
    reply.onSuccess(DumpJson(answer));
}

// A session or a stored profile id is enough to pass. After a restart with "p1" stored, the call
// goes out without a session and the backend decides; after DeletePlayer has succeeded both are
// gone, and the call ends here with status 403.
void HttpBackendClient::Send(std::string_view operation, const Json& arguments, BackendReply reply) {
    // The backend would answer that the session has expired, and the game would then create a player unasked.
    if (!IsAuthenticated() && GetStoredProfileId().empty()) {
        FailNextFrame(403, BackendReason::NotLoggedIn, "Nobody has logged in on this device", std::move(reply));
        return;
    }
    _connection.Send(operation, arguments, std::move(reply));
}

} // namespace plinkary
