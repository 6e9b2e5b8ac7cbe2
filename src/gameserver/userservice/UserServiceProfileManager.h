#pragma once

#include "gameserver/Singleton.h"
#include "gameserver/userservice/UserServiceProfile.h"

namespace plinkary {

class GameService;
class Manifest;
class NetworkManager;
class Nightloom;
class UserService;

/// Profiles by user id, in the order asked for; null where none is known.
using UserDictionary = OrderedMap<std::string, std::shared_ptr<UserServiceProfile>>;

/// Keeps the profiles of the users the game has asked for, and fetches missing ones by fetch queue.
class UserServiceProfileManager final : public Owner, public Singleton<UserServiceProfileManager> {
public:
    static constexpr int maxUserDataFetchCount = 25;

    /// Empties the cache and the user token, then drops the instance.
    static void Reset();

    bool IsInitialized() const { return _initialized; }
    /// With the library's own services.
    Promise<Response> Initialize();
    /// Starts the data model from the manifest, and uses the model so decoded.
    Promise<Response> Initialize(Manifest* manifest, Nightloom* nightloom, UserService* userService,
                                 NetworkManager* networkManager, GameService* gameService);

    Promise<Response> AddUserData(std::shared_ptr<UserServiceProfile> profile, bool overwrite);
    UserDictionary GetUserDictionary(const std::vector<std::string>& userIds) const;
    /// Fetches the users one after another; at most 25.
    Promise<UserDictionary> GetUserData(const std::vector<std::string>& userIds, bool fetchIfNotFound, bool stopOnFail,
                                        const std::string& fetchQueueId);
    /// A cached profile that still needs syncing is loaded again.
    Promise<std::shared_ptr<UserServiceProfile>> GetUserData(const std::string& userId, bool fetchIfNotFound,
                                                             const std::string& fetchQueueId);
    std::function<Promise<>()> GetUserDataSequenceable(const std::string& userId, bool fetchIfNotFound,
                                                       const std::string& fetchQueueId);
    const UserDictionary& GetAllUserData() const { return _userProfiles; }

    Promise<Response> SetLocalUserData(std::shared_ptr<UserServiceProfile> localUserProfile);
    /// Null unless the local user's profile is cached.
    std::shared_ptr<UserServiceProfile> GetLocalUserData() const;
    /// Gives the local user the initial values, and saves them.
    Promise<Response> InitializeNewLocalUserProfile();
    void ResetUserToken() { ResetCache(); }
    /// Empties the cache, and the user service's token.
    void ResetCache();

private:
    Nightloom& Root() const;

    bool _initialized = false;
    UserDictionary _userProfiles;
    Handle<Nightloom> _nightloom;
    Handle<Manifest> _manifest;
    Handle<UserService> _userService;
    Handle<NetworkManager> _networkManager;
    Handle<GameService> _gameService;
};

} // namespace plinkary
