#pragma once

#include "foundation/Promise.h"
#include "gameserver/Singleton.h"
#include "gameserver/network/Response.h"

namespace plinkary {

class GameService;
class Manifest;
class NetworkManager;
class Nightloom;
class UserServiceProfileManager;

namespace UserServicePlayerPrefKeys {
/// In the credential store.
inline constexpr char USER_TOKEN[] = "Tarnwell.Libraries.UserToken";
} // namespace UserServicePlayerPrefKeys

/// The local user's side of the user service: the token that proves who the user is, and the start of their data.
class UserService final : public Owner, public Singleton<UserService> {
public:
    /// Registers the user service's errors.
    void PreInitialize();
    /// With the library's own services.
    Promise<Response> Initialize();
    /// The manifest and the game service must be initialised already.
    Promise<Response> Initialize(Manifest* manifest, Nightloom* root, UserServiceProfileManager* profileManager,
                                 NetworkManager* networkManager, GameService* gameService);
    /// Loads the local user's data, or gives a new user the initial values. Rejects with Uninitialized before
    /// `Initialize`.
    Promise<Response> InitializeLocalUser(bool resetToDefaults);

    const std::string& UserToken();
    void SetUserToken(std::string token);
    bool NewUser() const { return _newUser; }
    void SetNewUser(bool newUser) { _newUser = newUser; }

    bool sendAnalytics = false;

private:
    Handle<Manifest> _manifest;
    Handle<Nightloom> _nightloom;
    Handle<UserServiceProfileManager> _profileManager;
    std::string _userToken;
    bool _newUser = false;
};

} // namespace plinkary
