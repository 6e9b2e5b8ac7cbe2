/*
 * Runs the player's session with the game server: identifying the install, logging in and out with
 * Facebook, and signing requests. PreInitialize loads saved credentials, and Initialize must come
 * before the other network calls. It alternates between identifying and reading the manifest,
 * since the manifest can replace the configuration that requests use. The install id and nonce
 * from a reply are saved and go into the headers of later requests.
 */
#include "gameserver/gameservice/GameService.h"

#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/state/Locator.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/crypto/Digest.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"
#include "foundation/time/DeviceClock.h"
#include "gameserver/NativeUtilities.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/manifest/Usertypes.h"
#include "gameserver/network/GameServiceRequest.h"
#include "gameserver/network/NetworkManager.h"
#include "gameserver/userservice/UserService.h"
#include "gameserver/userservice/UserServiceProfileManager.h"

namespace plinkary {
namespace {

using namespace GameServicePlayerPrefKeys;

constexpr char logoutPath[] = "/users/logout";

// Asked for anew at each use, because a reset at boot replaces the service and would leave a kept
// reference dangling.
NightloomErrorService& Errors() {
    return NightloomErrorService::Instance();
}

/// A reply member as text, whether the server wrote it as a string or a number.
std::string TextOf(const Json& value) {
    // The number 42 and the string "42" both give the text 42; null, objects and other kinds give
    // an empty string, which LoginFacebook treats as missing.
    return value.is_string() ? value.get<std::string>() : value.is_number() ? DumpJson(value) : "";
}

// Tests presence, not content: Identify accepts a header that is there but empty.
bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::ranges::any_of(headers,
                               [&](const HttpHeaders::Field& field) { return EqualsNoCase(field.first, name); });
}

std::string LocalPlayerId() {
    GameData* const gameData = Locator<GameData>::Instance();
    return gameData && gameData->IsProfileDataLoaded() ? gameData->GetProfileData<UserProfile>()->profile->id : "";
}

} // namespace

void GameService::PreInitialize() {
    Errors().RegisterErrors(GameServiceErrorTable());
    LoadCredentials();
}

// Names without an underscore, such as nonce, are storage keys; those with one are the members.
// The two secrets are moved out of Preferences before they are read, so a value still kept there
// is found.
void GameService::LoadCredentials() {
    CredentialStore& credentials = CredentialStore::Get();
    credentials.MoveFromPreferences(nonce);
    credentials.MoveFromPreferences(facebookToken);
    _installId = Preferences::Get().GetString(installId);
    _nonce = credentials.GetString(nonce);
    SetFacebookToken(credentials.GetString(facebookToken));
}

Promise<Response> GameService::Initialize(std::optional<GameServiceConfiguration> config) {
    return Initialize(&Manifest::Instance(), &Nightloom::Instance(), &UserService::Instance(),
                      &UserServiceProfileManager::Instance(), &Usertypes::Instance(), &NetworkManager::Instance(),
                      std::move(config));
}

// Sets up the links and the default configuration, then starts the exchange with the server. An
// invalid configuration or a missing link rejects at once, before any member changes and without
// counting as a failed attempt.
Promise<Response> GameService::Initialize(Manifest* manifest, Nightloom* root, UserService* userService,
                                          UserServiceProfileManager* profileManager, Usertypes* usertypes,
                                          NetworkManager* networkManager,
                                          std::optional<GameServiceConfiguration> defaultConfig) {
    if (!defaultConfig || !defaultConfig->IsValid()) {
        return RejectWithEvent("DEFAULT_CONFIG_INVALID", "_gsinit",
                               {std::to_string(_failedInitAttempts), std::string(defaultConfigKey)});
    }
    if (!manifest || !root || !userService || !profileManager || !usertypes || !networkManager) {
        return RejectWithEvent("DependenciesNull", "_gsinit", {std::to_string(_failedInitAttempts), ""});
    }
    _manifest = manifest;
    _root = root;
    _userService = userService;
    _profileManager = profileManager;
    _usertypes = usertypes;
    _networkManager = networkManager;
    // The member keeps the count from before this attempt, which ApplyManifestConfiguration
    // compares with the limit; UpdateFailedInitAttempts changes only the stored number.
    _failedInitAttempts = Preferences::Get().GetInt(failedInitAttempts, _failedInitAttempts);

    manifest->Initialize(root, usertypes, networkManager, this);
    _configService = std::make_unique<GameServiceConfigurationService>();
    _configService->AddConfiguration(std::string(defaultConfigKey), defaultConfig);
    _configService->SetActiveConfiguration(std::string(defaultConfigKey));
    // Needed before the first request, whose signature is made with it.
    _secret = defaultConfig->secret;
    _loginStatus = GameServiceLoginStatus::Uninitialized;
    LoadCredentials();
    // Set before the work is done because Identify refuses to run otherwise; the failure handler
    // clears it again.
    _initialized = true;

    const int attempts = _failedInitAttempts;
    // A manifest already at hand is applied first, so that the first round uses its configuration.
    // A major change in that round means the player was identified under the previous settings, so
    // one more round follows. If that one brings a change again, initialization fails instead of
    // looping.
    return ApplyManifestConfiguration()
        .Then(this, [this] { return ConfigurationRound(); })
        .Then(this, [this](bool changed) { return changed ? ConfigurationRound() : Promise<bool>::Resolved(false); })
        .Then(this,
              [this, attempts](bool changedAgain) {
                  if (changedAgain) {
                      throw Errors().ErrorWithEvent("CONFIGURATION_CHANGED_ISSUE", "_gsinit",
                                                    {std::to_string(attempts), GetActiveConfigKey()});
                  }
                  UpdateFailedInitAttempts(0);
                  _loginStatus =
                      HasLoginCredentials() ? GameServiceLoginStatus::Facebook : GameServiceLoginStatus::Guest;
                  return Response();
              })
        .Catch(this, [this, attempts](const std::exception_ptr& failure) -> Response {
            // Runs for any failure in the chain, including the throw above. If two failures were
            // stored before, this one saves 3.
            _initialized = false;
            UpdateFailedInitAttempts(attempts + 1);
            throw Errors().Error(failure);
        });
}

// Resolves to true when the manifest brings a major change of configuration, which calls for a new
// round. A manifest that is absent, or lacks a readable gameService node, leaves the current
// configuration in place.
Promise<bool> GameService::ApplyManifestConfiguration() {
    // An expired manifest still serves until failed attempts reach the limit; from then on the
    // configuration already set is used.
    if (!_manifest->HasManifest() ||
        (_manifest->HasManifestExpiryElapsed() && _failedInitAttempts >= MAX_FAILED_FETCH_REQUESTS)) {
        return Promise<bool>::Resolved(false);
    }
    Root().SetSendAnalytics(_manifest->GetValue(false, {"gameService", "sendAnalytics"}));

    std::unique_ptr<GameServiceConfigurationService> decoded;
    if (const Json* node = GetValueForKeys(_manifest->GetValues(), {"gameService"}); node && node->is_object()) {
        try {
            decoded = std::make_unique<GameServiceConfigurationService>(
                FromJsonValue<GameServiceConfigurationService>(*node));
        } catch (const JsonError&) {
            decoded.reset();
        }
    }
    if (!decoded) {
        // Error also sends the analytics event; the promise still resolves, so initialization goes
        // on.
        Log::Error(Errors().Error("MANIFEST_INVALID").ToString());
        return Promise<bool>::Resolved(false);
    }
    // The manifest names deployments without their credentials, which are settings: the current ones stand in.
    if (const GameServiceConfiguration* current = GetActiveConfig()) {
        for (auto& [key, config] : decoded->configurations) {
            // Only a configuration lacking all three is filled in; one that brings even a single
            // credential is left as it stands.
            if (config.skuid.empty() && config.secret.empty() && config.key.empty()) {
                config.skuid = current->skuid;
                config.secret = current->secret;
                config.key = current->key;
            }
        }
    }
    // Checked after the credentials are in place. Unlike an unreadable node, a bad active
    // configuration fails the chain.
    const GameServiceConfiguration* active = decoded->GetActiveConfiguration();
    if (!active || !active->IsValid()) {
        return Promise<bool>::Rejected(Errors().ErrorWithEvent("MANIFEST_INVALID", "_gsconfige"));
    }
    // This points into the present _configService, so the comparison has to come before the
    // service is replaced below.
    const GameServiceConfiguration* current = GetActiveConfig();
    const bool changed = !current || current->IsMajorConfigurationChange(active);
    if (changed) {
        _secret = active->secret;
    }
    _configService = std::move(decoded);
    return Promise<bool>::Resolved(changed);
}

Promise<bool> GameService::ConfigurationRound() {
    return Identify().Then(this, [this] { return _manifest->CheckForUpdate(); }).Then(this, [this] {
        return ApplyManifestConfiguration();
    });
}

Promise<Response> GameService::Identify() {
    if (!_initialized) {
        return RejectWithEvent("Uninitialized", "_gslogin", {"guest"});
    }
    const std::string path =
        _configService->GetEndpointPath(GameServiceEndpointKeys::identify).value_or("/users/identify");
    const auto request = std::make_shared<GameServiceRequest>(HttpMethod::Post, path, Json::object(), false,
                                                              _networkManager.Get(), this);
    return request->Send().Then(this, [this](const Response& reply) {
        // Checked as a whole before anything is stored, so an incomplete reply leaves the session
        // as it was.
        const bool usable = reply.success && reply.data.contains("user_id") && reply.data.contains("user_token") &&
                            HasHeader(reply.headers, "nlx-nonce") && HasHeader(reply.headers, "nlx-install-id");
        if (!usable) {
            throw Errors().ErrorWithEvent("FAILED_TO_IDENTIFY", "_gslogin", {"guest"});
        }
        _installId = reply.headers.Get("nlx-install-id");
        UserServiceLink().SetUserToken(TextOf(JsonMember(reply.data, "user_token")));
        // A player with login credentials keeps the user id of that account. The test still sees
        // the previous nonce, so after InvalidateSession, which clears both nonce and id, the
        // reply's id is taken even with a Facebook token.
        if (!HasLoginCredentials()) {
            Root().SetUserID(TextOf(JsonMember(reply.data, "user_id")));
        }
        _nonce = reply.headers.Get("nlx-nonce");
        if (_installId.empty()) {
            UserServiceLink().SetNewUser(true);
        }
        SaveCredentials();
        return reply;
    });
}

Promise<Response> GameService::LoginGuest() {
    return _initialized ? Promise<Response>::Resolved(Response())
                        : RejectWithEvent("Uninitialized", "_gslogin", {"guest"});
}

// Exchanges the Facebook token for a user token and id, refreshes the manifest, then initializes
// the local user. The status changes only when all of that has succeeded.
Promise<Response> GameService::LoginFacebook(const std::string& token, bool forceOverwrite,
                                             const std::string& guestId) {
    if (!_initialized) {
        return RejectWithEvent("Uninitialized", "_gslogin", {"facebook"});
    }
    if (!token.empty()) {
        // Saved before the request, so ResolveConflictFacebook can log in again without being
        // given the token.
        SetFacebookToken(token);
    }
    if (FacebookToken().empty()) {
        return RejectWithEvent("LOGIN_FACEBOOK_INVALID_TOKEN", "_gslogin", {"facebook"});
    }
    Json body{{"token", FacebookToken()}};
    if (forceOverwrite && !guestId.empty()) {
        body["force_overwrite"] = "true";
        body["user_id"] = guestId;
    }
    const std::string path =
        _configService->GetEndpointPath(GameServiceEndpointKeys::login).value_or("/users/login/facebook");
    const auto request = std::make_shared<GameServiceRequest>(HttpMethod::Post, path, std::move(body), true,
                                                              _networkManager.Get(), this);
    return request->Send()
        .Then(this,
              [this](const Response& reply) {
                  const Json& userToken = JsonMember(reply.data, "user_token");
                  const Json& userId = JsonMember(reply.data, "user_id");
                  // Anything less would leave the session half replaced.
                  if (TextOf(userToken).empty() || TextOf(userId).empty()) {
                      throw NightloomError(static_cast<int>(NightloomErrorCode::InvalidJSONResponse),
                                           std::string(Response::invalidJsonMessage));
                  }
                  UserServiceLink().SetUserToken(TextOf(userToken));
                  Root().SetUserID(TextOf(userId));
                  return _manifest->CheckForUpdate();
              })
        .Then(this, [this] { return UserServiceLink().InitializeLocalUser(false); })
        .Then(this,
              [this] {
                  _loginStatus = GameServiceLoginStatus::Facebook;
                  return Response();
              })
        .Catch(this, [this](const std::exception_ptr& failure) { return OnFacebookLoginFailed(failure); });
}

// Always ends in a rejection. For a merge conflict it first tries to add both profiles to the
// error's data, so the caller has them at hand; other failures pass on at once.
Promise<Response> GameService::OnFacebookLoginFailed(const std::exception_ptr& failure) {
    // Shared, because the callbacks below add to the error and throw it after this method has
    // returned.
    const auto conflict = std::make_shared<NightloomError>(Errors().Error(failure));
    const bool isConflict = conflict->code == static_cast<int>(NightloomErrorCode::AccountMergeConflict) &&
                            conflict->data.contains("user_id") && conflict->data.contains("connected_user_id");
    if (!isConflict) {
        return Promise<Response>::Rejected(*conflict);
    }
    const std::string guest = TextOf(conflict->data["user_id"]);
    const std::string connected = TextOf(conflict->data["connected_user_id"]);
    Root().SetUserID(connected);
    // A failure to fetch the profiles is swallowed, so the caller sees the conflict and not the
    // failed request. The last step always throws.
    return _profileManager->GetUserData({guest, connected}, true, false, "onConflict")
        .Then(this,
              [conflict, guest, connected](const UserDictionary& users) {
                  for (const auto& [key, id] :
                       {std::pair{"profile_guest", guest}, {"profile_connected_user", connected}}) {
                      if (const auto found = users.find(id); found != users.end() && found->second) {
                          conflict->data[key] = found->second->ToJson();
                      }
                  }
              })
        .Catch(this, [](const std::exception_ptr&) {})
        .Then(this, [conflict]() -> Response { throw *conflict; });
}

// The empty token makes LoginFacebook use the stored one. With local player 12, choosing 34 forces
// the overwrite and sends user id 34, while choosing 12 is an ordinary login.
Promise<Response> GameService::ResolveConflictFacebook(const std::string& userId) {
    if (!_initialized) {
        return RejectWithEvent("Uninitialized", "_gsconf");
    }
    return LoginFacebook("", userId != LocalPlayerId(), userId);
}

// Ends the session on the server, then starts over as a guest. Local credentials are dropped only
// after the request has succeeded, so a failed one leaves the player logged in.
Promise<Response> GameService::Logout() {
    if (!_initialized) {
        return RejectWithEvent("Uninitialized", "_gslogout");
    }
    const auto request = std::make_shared<GameServiceRequest>(HttpMethod::Post, logoutPath,
                                                              Json{{"user_token", UserServiceLink().UserToken()}}, true,
                                                              _networkManager.Get(), this);
    return request->Send()
        .Then(this,
              [this] {
                  // Has to precede Identify: with the old install id cleared, that request carries
                  // none and the server's reply supplies the next.
                  InvalidateInstall();
                  _loginStatus = GameServiceLoginStatus::Uninitialized;
                  return Identify();
              })
        .Then(this, [this] { return _manifest->CheckForUpdate(); })
        .Then(this, [this] { return UserServiceLink().InitializeLocalUser(true); })
        .Then(this,
              [this] {
                  _loginStatus = GameServiceLoginStatus::Guest;
                  return Response();
              })
        .Catch(this, [](const std::exception_ptr& failure) -> Response { throw Errors().Error(failure); });
}

const std::string& GameService::FacebookToken() {
    if (_facebookToken.empty() && CredentialStore::Get().HasKey(facebookToken)) {
        _facebookToken = CredentialStore::Get().GetString(facebookToken);
    }
    return _facebookToken;
}

void GameService::SetFacebookToken(std::string token) {
    _facebookToken = std::move(token);
    CredentialStore::Get().SetString(facebookToken, _facebookToken);
    CredentialStore::Get().Save();
}

// Allowed only while there is no id, that is before the first Identify or after InvalidateInstall.
// Throws directly, as there is no promise to reject.
void GameService::SetInstallId(std::string id) {
    if (!_installId.empty()) {
        throw Errors().Error("INSTALLID_ALREADY_SET");
    }
    _installId = std::move(id);
    Preferences::Get().SetString(installId, _installId);
}

bool GameService::HasLoginCredentials() {
    return !_installId.empty() && !_nonce.empty() && !FacebookToken().empty();
}

// Forgets the user but keeps the install id and the Facebook token, so the next Identify refers to
// the same install.
void GameService::InvalidateSession() {
    _nonce.clear();
    UserServiceLink().SetUserToken("");
    // Both stores are cleared, since LoadCredentials would otherwise bring back a nonce left in
    // Preferences.
    for (KeyValueStore* store : std::initializer_list<KeyValueStore*>{&Preferences::Get(), &CredentialStore::Get()}) {
        store->DeleteKey(userToken);
        store->DeleteKey(nonce);
    }
    Root().SetUserID("");
    Preferences::Get().Save();
    CredentialStore::Get().Save();
}

void GameService::InvalidateInstall() {
    InvalidateSession();
    _installId.clear();
    SetFacebookToken("");
    Preferences::Get().DeleteKey(installId);
    Preferences::Get().Save();
}

void GameService::SaveCredentials() {
    Preferences::Get().SetString(installId, _installId);
    // An empty nonce doesn't overwrite the stored one; InvalidateSession is what deletes it.
    if (!_nonce.empty()) {
        CredentialStore::Get().SetString(nonce, _nonce);
    }
    Preferences::Get().Save();
    CredentialStore::Get().Save();
}

void GameService::UpdateFailedInitAttempts(int attempts) {
    Preferences::Get().SetInt(failedInitAttempts, attempts);
    Preferences::Get().Save();
}

// Signs the request and describes the device. The signed text is the timestamp, followed by nonce
// and body for an authenticated POST, by {} for another POST, and by nothing otherwise. With
// timestamp 1000, nonce n1 and body {"a":1} it is 1000n1{"a":1}.
HttpHeaders GameService::GenerateHeadersForRequest(GameServiceRequest& request) {
    // Taken once, because the signed time and the one in the header must agree.
    const std::string timestamp = std::to_string(DeviceClock::UtcNow().ToUnixSeconds());
    HttpHeaders headers;
    std::string signedText = timestamp;
    if (request.Type() == HttpMethod::Post && request.IsAuthenticated()) {
        headers.Set("nlx-nonce", _nonce);
        // The body is signed as it stands now, so a later change to it would break the match.
        signedText += _nonce + request.RawBody();
    } else if (request.Type() == HttpMethod::Post) {
        signedText += "{}";
    }
    const GameServiceConfiguration* config = GetActiveConfig();
    Nightloom& root = Root();
    const Device& device = Device::Get();
    headers.Set("nlx-key", config ? config->key : "");
    headers.Set("nlx-signature", GenerateSignatureHash(signedText));
    headers.Set("nlx-timestamp", timestamp);
    headers.Set("nlx-build-id", root.GameVersion());
    headers.Set("X-Device-Platform", std::string(device.PlatformName()));
    headers.Set("X-Device-Model", device.model);
    headers.Set("X-Device-OS", device.operatingSystem);
    headers.Set("X-App-Name", device.productName);
    headers.Set("X-App-Version", root.GameVersion());
    headers.Set("X-App-Build-Version", NativeUtilities::GetBundleVersion());
    if (!_installId.empty()) {
        headers.Set("nlx-install-id", _installId);
    }
    return headers;
}

// Keyed with _secret, which follows the active configuration on a major change; the result is 64
// hex digits.
std::string GameService::GenerateSignatureHash(std::string_view text) const {
    return ToHex(HmacSha256(_secret, text));
}

// Adds the current user id to the request's own body and returns a copy. An id already there wins,
// such as the one LoginFacebook sends with an overwrite. A request other than POST gets null.
Json GameService::GetRequestBodyWithAuthValues(GameServiceRequest& request) {
    if (request.Type() != HttpMethod::Post) {
        return nullptr;
    }
    Json& body = request.Body();
    const std::string& userId = Root().UserID();
    if (body.is_object() && !body.contains("user_id") && !userId.empty()) {
        body["user_id"] = userId;
    }
    return body;
}

// Null before Initialize. The pointer leads into _configService, so it goes stale once a manifest
// replaces that.
const GameServiceConfiguration* GameService::GetActiveConfig() const {
    return _configService ? _configService->GetActiveConfiguration() : nullptr;
}

std::string GameService::GetActiveConfigKey() const {
    return _configService ? _configService->ActiveConfigKey() : "";
}

const std::map<std::string, GameServiceConfiguration>& GameService::GetAllConfig() const {
    if (!_configService) {
        throw Errors().ErrorWithEvent("Uninitialized", "_gsconfige");
    }
    return _configService->AllConfigurations();
}

// The fallback serves calls made before Initialize has set the links.
Nightloom& GameService::Root() const {
    return _root ? *_root : Nightloom::Instance();
}

UserService& GameService::UserServiceLink() const {
    return _userService ? *_userService : UserService::Instance();
}

Promise<Response> GameService::RejectWithEvent(std::string_view key, const std::string& eventName,
                                               const std::vector<std::string>& parameters) {
    return Promise<Response>::Rejected(Errors().ErrorWithEvent(std::string(key), eventName, parameters));
}

} // namespace plinkary
