#include "backend/requests/AccountRequests.h"

#include "backend/accounts/LocalAccount.h"
#include "backend/requests/ReplyReader.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/social/FacebookLoginService.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "gameserver/Nightloom.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {
namespace {

constexpr bool createIfMissing = true;

} // namespace

void Login::Request(IBackendClient& client) {
    switch (_authenticationType) {
    case IdentityKind::Anonymous:
        return client.AuthenticateAnonymous(Reply());
    case IdentityKind::Facebook:
        return client.AuthenticateFacebook(_userId, _token, createIfMissing, Reply());
    case IdentityKind::Apple:
        return client.AuthenticateApple(_userId, _token, createIfMissing, Reply());
    }
}

bool Login::Read(const std::string& jsonResponse) {
    const auto player = ReadReplyData<BC_Response_Login>(jsonResponse);
    _playerId = player ? player->id : "";
    return !_playerId.empty();
}

void Login::Success(const std::string&) {
    _gameData->SaveProfileData<UserBrainCloud>();
    const auto user = _gameData->GetProfileData<UserProfile>();
    user->profile->id = _playerId;
    user->profile->v5Id = Nightloom::Instance().UserID();
    user->Save();
    OnSuccess.Emit();
}

void Reconnect::Request(IBackendClient& client) {
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    const auto apple = _gameData->GetProfileData<UserAppleProfile>();
    if (!social->access_token.empty()) {
        client.AuthenticateFacebook(social->user_id, social->access_token, createIfMissing, Reply());
    } else if (!apple->userId.empty()) {
        client.AuthenticateApple(apple->userId, apple->idToken, createIfMissing, Reply());
    } else {
        client.AuthenticateAnonymous(Reply());
    }
}

void Logout::Request(IBackendClient&) {
    System().LogOut();
    LocalAccount::WipeAndReboot(System());
}

void CheckAccountExist::Request(IBackendClient& client) {
    client.AuthenticateFacebook(_fbId, _fbToken, !createIfMissing, Reply());
}

void CheckAccountExist::Failure(const BackendFailure& failure) {
    if (failure.reasonCode == BackendReason::UnknownIdentity) {
        OnAccountNotExist.Emit();
    } else {
        OnFailed.Emit();
    }
}

void AttachFacebookAccount::Request(IBackendClient& client) {
    client.AttachFacebookIdentity(_fbUserId, _fbToken, Reply());
}

void AttachFacebookAccount::Success(const std::string&) {
    const auto user = _gameData->GetProfileData<UserProfile>();
    user->profile->authName = AuthName::Facebook;
    user->Save();
    OnSuccess.Emit();
}

void AttachFacebookAccount::Failure(const BackendFailure& failure) {
    const int reason = failure.reasonCode;
    if (reason == BackendReason::IdentityTaken || reason == BackendReason::IdentityAlreadyAttached) {
        OnAccountConflict.Emit();
    } else {
        OnFailed.Emit(reason, fmt::format("Un-Handling brain cloud login error {}", reason));
    }
}

void DeleteAccount::Request(IBackendClient& client) {
    client.DeletePlayer({
        .onSuccess = {this, &DeleteAccount::Success},
        .onFailure = {this, [this](int status, int reasonCode,
                                   const std::string& jsonError) { Failure({status, reasonCode, jsonError}); }},
    });
}

void DeleteAccount::Success(const std::string&) {
    Log::Info("DeleteAccount Success");
    _facebookService->RevokeAccessToken({}, {});
    LocalAccount::WipeAndReboot(System());
}

void DeleteAccount::Failure(const BackendFailure& failure) {
    Log::Info("DeleteAccount Failure : {}", failure.jsonError);
}

} // namespace plinkary
