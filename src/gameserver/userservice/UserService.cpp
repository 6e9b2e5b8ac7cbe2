#include "gameserver/userservice/UserService.h"

#include "engine/storage/Preferences.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/network/NetworkManager.h"
#include "gameserver/userservice/UserServiceDataModel.h"
#include "gameserver/userservice/UserServiceError.h"
#include "gameserver/userservice/UserServiceProfileManager.h"

namespace plinkary {
namespace {

using UserServiceAnalyticsKeys::NAME_INIT;
using UserServiceAnalyticsKeys::NAME_INIT_USER;
using UserServicePlayerPrefKeys::USER_TOKEN;

} // namespace

void UserService::PreInitialize() {
    NightloomErrorService::Instance().RegisterErrors(UserServiceErrorTable());
}

Promise<Response> UserService::Initialize() {
    return Initialize(&Manifest::Instance(), &Nightloom::Instance(), &UserServiceProfileManager::Instance(),
                      &NetworkManager::Instance(), &GameService::Instance());
}

Promise<Response> UserService::Initialize(Manifest* manifest, Nightloom* root,
                                          UserServiceProfileManager* profileManager, NetworkManager* networkManager,
                                          GameService* gameService) {
    if (!manifest || !root || !profileManager || !networkManager || !gameService) {
        return Promise<Response>::Rejected(UserServiceFailure("DependenciesNull", NAME_INIT));
    }
    if (!manifest->IsInitialized() || !gameService->IsInitialized()) {
        return Promise<Response>::Rejected(UserServiceFailure("DependenciesUninitialized", NAME_INIT));
    }
    _manifest = manifest;
    _nightloom = root;
    _profileManager = profileManager;
    sendAnalytics = manifest->GetValue(false, {"userService", "sendAnalytics"});
    const bool newUser = std::exchange(_newUser, false);

    return profileManager->Initialize(manifest, root, this, networkManager, gameService)
        .Then(this, [this, newUser] { return InitializeLocalUser(newUser); })
        .Catch(this, [](const std::exception_ptr& failure) -> Response {
            throw NightloomErrorService::Instance().Error(failure);
        });
}

Promise<Response> UserService::InitializeLocalUser(bool resetToDefaults) {
    if (!_profileManager) {
        return Promise<Response>::Rejected(UserServiceFailure("Uninitialized", NAME_INIT_USER));
    }
    const std::string& userId = (_nightloom ? *_nightloom : Nightloom::Instance()).UserID();
    if (userId.empty()) {
        return Promise<Response>::Rejected(UserServiceFailure(UserServiceErrorCode::INVALID_USER_ID, NAME_INIT_USER));
    }
    Promise<Response> started =
        resetToDefaults
            ? _profileManager->InitializeNewLocalUserProfile()
            : _profileManager->GetUserData(userId, true, UserServiceStandardFetchKeys::ON_LOAD).Then(this, [] {
                  return Response();
              });
    return started.Then(this, [] { return Response(); }).Catch(this, [](const std::exception_ptr& failure) -> Response {
        throw NightloomErrorService::Instance().Error(failure);
    });
}

const std::string& UserService::UserToken() {
    if (_userToken.empty()) {
        CredentialStore& credentials = CredentialStore::Get();
        credentials.MoveFromPreferences(USER_TOKEN);
        _userToken = credentials.GetString(USER_TOKEN);
    }
    return _userToken;
}

void UserService::SetUserToken(std::string token) {
    _userToken = std::move(token);
    CredentialStore::Get().SetString(USER_TOKEN, _userToken);
}

} // namespace plinkary
