#pragma once

#include "gameserver/Singleton.h"
#include "gameserver/gameservice/GameServiceConfiguration.h"
#include "gameserver/network/Response.h"

#include "foundation/Promise.h"

namespace plinkary {

class GameServiceRequest;
class Manifest;
class NetworkManager;
class Nightloom;
class UserService;
class UserServiceProfileManager;
class Usertypes;

enum class GameServiceLoginStatus { Uninitialized, Guest, Facebook };

namespace GameServicePlayerPrefKeys {
inline constexpr char installId[] = "login:install_id";
inline constexpr char nonce[] = "login:nonce";
inline constexpr char facebookToken[] = "login:facebook_token";
inline constexpr char userToken[] = "login:user_token";
inline constexpr char failedInitAttempts[] = "GameService:failed_init_attempts";
} // namespace GameServicePlayerPrefKeys

/// The library's session with the game server: its configurations, the request signer and the device's credentials.
///
/// The nonce and the Facebook token are kept in the credential store; the install id among the preferences.
class GameService final : public Owner, public Singleton<GameService> {
public:
    static constexpr int MAX_FAILED_FETCH_REQUESTS = 1;
    static constexpr std::string_view defaultConfigKey = "default";

    bool IsInitialized() const { return _initialized; }

    /// Registers the game service's errors and loads the stored credentials.
    void PreInitialize();
    /// With the library's own services.
    Promise<Response> Initialize(std::optional<GameServiceConfiguration> config);
    /// Takes the manifest's configuration, identifies the device and checks for a newer manifest.
    Promise<Response> Initialize(Manifest* manifest, Nightloom* root, UserService* userService,
                                 UserServiceProfileManager* profileManager, Usertypes* usertypes,
                                 NetworkManager* networkManager, std::optional<GameServiceConfiguration> defaultConfig);

    Promise<Response> LoginGuest();
    /// An empty `token` uses the stored one. A conflict rejects with AccountMergeConflict, which carries both users.
    Promise<Response> LoginFacebook(const std::string& token, bool forceOverwrite, const std::string& guestId);
    Promise<Response> ResolveConflictFacebook(const std::string& userId);
    Promise<Response> Logout();

    const std::string& FacebookToken();
    void SetFacebookToken(std::string token);
    const std::string& InstallId() const { return _installId; }
    /// Only for an install that has none yet; otherwise throws INSTALLID_ALREADY_SET.
    void SetInstallId(std::string installId);
    const std::string& Nonce() const { return _nonce; }
    GameServiceLoginStatus LoginStatus() const { return _loginStatus; }
    int FailedInitAttempts() const { return _failedInitAttempts; }

    void InvalidateSession();
    void InvalidateInstall();
    bool HasLoginCredentials();

    HttpHeaders GenerateHeadersForRequest(GameServiceRequest& request);
    /// Lower-case hexadecimal HMAC-SHA256, keyed with the active secret.
    std::string GenerateSignatureHash(std::string_view text) const;
    /// Adds the player's id to an authenticated POST's body, unless it has one. Null for any other request.
    Json GetRequestBodyWithAuthValues(GameServiceRequest& request);

    /// Null before `Initialize`.
    const GameServiceConfiguration* GetActiveConfig() const;
    std::string GetActiveConfigKey() const;
    /// Throws Uninitialized before `Initialize`.
    const std::map<std::string, GameServiceConfiguration>& GetAllConfig() const;
    const GameServiceConfigurationService* GetConfigService() const { return _configService.get(); }

private:
    Promise<bool> ApplyManifestConfiguration();
    Promise<bool> ConfigurationRound();
    Promise<Response> Identify();
    Promise<Response> OnFacebookLoginFailed(const std::exception_ptr& failure);
    void LoadCredentials();
    void SaveCredentials();
    void UpdateFailedInitAttempts(int attempts);
    UserService& UserServiceLink() const;
    /// The root that was given, or the current one once that has been replaced.
    Nightloom& Root() const;
    Promise<Response> RejectWithEvent(std::string_view key, const std::string& eventName,
                                      const std::vector<std::string>& parameters = {});

    bool _initialized = false;
    std::string _secret;
    Handle<Manifest> _manifest;
    Handle<Nightloom> _root;
    Handle<UserService> _userService;
    Handle<UserServiceProfileManager> _profileManager;
    Handle<Usertypes> _usertypes;
    Handle<NetworkManager> _networkManager;
    std::unique_ptr<GameServiceConfigurationService> _configService;
    std::string _nonce;
    int _failedInitAttempts = 0;
    std::string _installId;
    std::string _facebookToken;
    GameServiceLoginStatus _loginStatus = GameServiceLoginStatus::Uninitialized;
};

} // namespace plinkary
