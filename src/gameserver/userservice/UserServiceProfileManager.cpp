/*
 * Caches user profiles by id and fetches missing ones through a fetch queue of the manifest. The
 * calls that hand out a promise reject until Initialize has started the data model, because they
 * test _initialized first. A batch fetch turns each id into a step over the single-user
 * GetUserData, runs the steps in sequence and then reads the answer from the cache, which is where
 * the steps leave their profiles. The local user is not held here: Nightloom keeps the id, and the
 * profile is looked up under it.
 */
#include "gameserver/userservice/UserServiceProfileManager.h"

#include "gameserver/Nightloom.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/network/NetworkManager.h"
#include "gameserver/userservice/UserService.h"
#include "gameserver/userservice/UserServiceDataModel.h"
#include "gameserver/userservice/UserServiceError.h"

namespace plinkary {
namespace {

using enum UserServiceErrorCode;
using namespace UserServiceAnalyticsKeys;
using ProfilePtr = std::shared_ptr<UserServiceProfile>;

// T has to be named by the caller, since nothing in the arguments reveals it. The key is auto
// because callers pass either a text key such as "Uninitialized" or an error code.
template <class T>
Promise<T> Reject(auto key, const char* eventName, const std::vector<std::string>& parameters = {}) {
    return Promise<T>::Rejected(UserServiceFailure(key, eventName, parameters));
}

} // namespace

// Uses the instance given to Initialize, and the global one while the handle is empty.
Nightloom& UserServiceProfileManager::Root() const {
    return _nightloom ? *_nightloom : Nightloom::Instance();
}

// The cache has to be emptied before the instance is dropped, because the token it clears belongs
// to the user service and not to this object.
void UserServiceProfileManager::Reset() {
    if (HasInstance()) {
        Instance().ResetCache();
    }
    Singleton::Reset();
}

Promise<Response> UserServiceProfileManager::Initialize() {
    return Initialize(&Manifest::Instance(), &Nightloom::Instance(), &UserService::Instance(),
                      &NetworkManager::Instance(), &GameService::Instance());
}

Promise<Response> UserServiceProfileManager::Initialize(Manifest* manifest, Nightloom* nightloom,
                                                        UserService* userService, NetworkManager* networkManager,
                                                        GameService* gameService) {
    // Checked before anything is stored, so a rejected call leaves the earlier services and cache
    // as they were.
    if (!manifest || !nightloom || !userService || !networkManager || !gameService) {
        return Reject<Response>("DependenciesNull", NAME_INIT);
    }
    _manifest = manifest;
    _nightloom = nightloom;
    _userService = userService;
    _networkManager = networkManager;
    _gameService = gameService;
    // Profiles made here carry the network manager and game service of their time, so they are not
    // kept across a change of services.
    _userProfiles.clear();
    // The flag is set only when the data model has started; if that fails, it keeps its former
    // value.
    return UserServiceDataModel::Initialize(manifest).Then(this, [this] {
        _initialized = true;
        return Response();
    });
}

Promise<Response> UserServiceProfileManager::AddUserData(std::shared_ptr<UserServiceProfile> profile, bool overwrite) {
    if (!_initialized) {
        return Reject<Response>("Uninitialized", NAME_PROFILE_ADD, {""});
    }
    if (!profile || profile->userId.empty()) {
        return Reject<Response>(ADD_INVALID_USER, NAME_PROFILE_ADD, {""});
    }
    if (!overwrite && _userProfiles.contains(profile->userId)) {
        return Reject<Response>(ADD_USER_ALREADY_EXISTS, NAME_PROFILE_ADD, {profile->userId});
    }
    // The entry stays under the id the profile has now; changing its public userId later does not
    // move it.
    const std::string id = profile->userId;
    _userProfiles.insert_or_assign(id, std::move(profile));
    return Promise<Response>::Resolved(Response());
}

// Reads the cache only and never fetches. A repeated id gives one entry, so {"a", "b", "a"} yields
// two.
UserDictionary UserServiceProfileManager::GetUserDictionary(const std::vector<std::string>& userIds) const {
    UserDictionary users;
    for (const std::string& id : userIds) {
        const auto found = _userProfiles.find(id);
        users.insert_or_assign(id, found == _userProfiles.end() ? nullptr : found->second);
    }
    return users;
}

Promise<UserDictionary> UserServiceProfileManager::GetUserData(const std::vector<std::string>& userIds,
                                                               bool fetchIfNotFound, bool /*stopOnFail*/,
                                                               const std::string& fetchQueueId) {
    if (!_initialized) {
        return Reject<UserDictionary>("Uninitialized", NAME_PROFILE_GET, {"", fetchQueueId});
    }
    if (userIds.empty()) {
        return Reject<UserDictionary>(INVALID_USER_ID, NAME_PROFILE_GET, {"", fetchQueueId});
    }
    // Repeated ids count towards the limit: 25 entries pass, 26 are rejected.
    if (userIds.size() > maxUserDataFetchCount) {
        return Reject<UserDictionary>(MAX_USER_FETCH_COUNT, NAME_PROFILE_GET, {"", fetchQueueId});
    }
    if (fetchQueueId.empty()) {
        return Reject<UserDictionary>(INVALID_FETCH_ID, NAME_PROFILE_GET, {"", ""});
    }
    // Tested up front, so that an unknown queue is rejected before the first user is fetched.
    if (!UserServiceDataModel::Instance().fetchConfig.contains(fetchQueueId)) {
        return Reject<UserDictionary>(FETCH_ID_NOT_IN_MANIFEST, NAME_PROFILE_GET, {"", fetchQueueId});
    }
    // Building a step starts no request; the fetch begins when the step is called.
    std::vector<std::function<Promise<>()>> steps;
    for (const std::string& id : userIds) {
        steps.push_back(GetUserDataSequenceable(id, fetchIfNotFound, fetchQueueId));
    }
    // The steps return no value, so the profiles are collected from the cache. The ids are
    // captured by copy because the caller's list may be gone by then.
    return RunInSequence(this, steps).Then(this, [this, userIds] { return GetUserDictionary(userIds); });
}

Promise<ProfilePtr> UserServiceProfileManager::GetUserData(const std::string& userId, bool fetchIfNotFound,
                                                           const std::string& fetchQueueId) {
    if (!_initialized) {
        return Reject<ProfilePtr>("Uninitialized", NAME_PROFILE_GET, {userId, fetchQueueId});
    }
    if (userId.empty()) {
        return Reject<ProfilePtr>(INVALID_USER_ID, NAME_PROFILE_GET, {"", fetchQueueId});
    }
    if (fetchQueueId.empty()) {
        return Reject<ProfilePtr>(INVALID_FETCH_ID, NAME_PROFILE_GET, {userId, ""});
    }
    // fetchIfNotFound does not matter for a cached user: a profile that requires syncing is loaded
    // again even when it is false, and a synced one is returned without a request.
    if (const auto cached = _userProfiles.find(userId); cached != _userProfiles.end()) {
        const ProfilePtr profile = cached->second;
        return profile->requiresSync ? profile->LoadUserProfile(fetchQueueId, false)
                                     : Promise<ProfilePtr>::Resolved(profile);
    }
    if (!fetchIfNotFound) {
        return Reject<ProfilePtr>(USER_PROFILE_NOT_FOUND, NAME_PROFILE_GET, {userId, fetchQueueId});
    }
    const auto profile = std::make_shared<UserServiceProfile>(userId, _networkManager.Get(), _gameService.Get());
    // The profile owns the steps of its load, so it must outlive them.
    return profile->LoadUserProfile(fetchQueueId, false).Then(this, [this, profile](const ProfilePtr& loaded) {
        // Cached only after the load succeeds, so a failed fetch leaves no partly filled profile
        // behind.
        _userProfiles.insert_or_assign(loaded->userId, loaded);
        return loaded;
    });
}

std::function<Promise<>()> UserServiceProfileManager::GetUserDataSequenceable(const std::string& userId,
                                                                              bool fetchIfNotFound,
                                                                              const std::string& fetchQueueId) {
    // The arguments are copied because the step runs later, and the manager must still exist then.
    // The empty continuation drops the profile, which gives the steps the common type Promise<>.
    return [this, userId, fetchIfNotFound, fetchQueueId] {
        return GetUserData(userId, fetchIfNotFound, fetchQueueId).Then(this, [] {});
    };
}

Promise<Response> UserServiceProfileManager::SetLocalUserData(std::shared_ptr<UserServiceProfile> localUserProfile) {
    if (!_initialized) {
        return Reject<Response>("Uninitialized", NAME_PROFILE_SET, {"", ""});
    }
    // A null profile, or one whose id is already the local user's, counts as success and leaves
    // the cache alone.
    if (!localUserProfile || localUserProfile->userId == Root().UserID()) {
        return Promise<Response>::Resolved(Response());
    }
    // Read before the profile is moved away, since the continuation still needs it.
    const std::string id = localUserProfile->userId;
    // An id that is already cached is rejected here, and the local user id then stays unchanged.
    return AddUserData(std::move(localUserProfile), false).Then(this, [this, id] {
        Root().SetUserID(id);
        return Response();
    });
}

std::shared_ptr<UserServiceProfile> UserServiceProfileManager::GetLocalUserData() const {
    if (!_initialized || Root().UserID().empty()) {
        return nullptr;
    }
    const auto found = _userProfiles.find(Root().UserID());
    return found == _userProfiles.end() ? nullptr : found->second;
}

Promise<Response> UserServiceProfileManager::InitializeNewLocalUserProfile() {
    if (!_initialized) {
        return Reject<Response>("Uninitialized", NAME_INIT_USER);
    }
    if (!_manifest->HasManifest()) {
        return Reject<Response>(MANIFEST_ERROR, NAME_INIT_USER);
    }
    const std::string& userId = Root().UserID();
    if (userId.empty()) {
        return Reject<Response>(INITIALIZE_NEW_USER_FAILED_NO_USERID, NAME_INIT_USER);
    }
    // An existing entry is kept, so a cached profile is reused and put back to its initial values.
    // The null is only a placeholder, filled just below.
    auto [entry, added] = _userProfiles.try_emplace(userId, nullptr);
    if (!entry->second) {
        entry->second = std::make_shared<UserServiceProfile>(userId, _networkManager.Get(), _gameService.Get());
    }
    // The profile is already cached while the save runs, and stays cached if the save fails.
    return entry->second->SetToInitialValues();
}

// The local user id and the initialized flag survive this, so GetLocalUserData gives null until
// that profile is cached again. The handle is empty before Initialize, hence the test.
void UserServiceProfileManager::ResetCache() {
    _userProfiles.clear();
    if (_userService) {
        _userService->SetUserToken("");
    }
}

} // namespace plinkary
