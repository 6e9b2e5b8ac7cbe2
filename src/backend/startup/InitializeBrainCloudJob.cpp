/*
 * Adds the backend system and its login follow-up to the systems node, then reconnects a player
 * whose profile says they are logged in. Control runs through callbacks: a reconnect and a profile
 * read go out together, and their handlers either finish, upload the local profile, renew a
 * sign-in and start over, or give up on the cloud. The coroutine polls one flag, `_isCompleted`,
 * so a path that ends the exchange has to set it. Without a logged-in player no request is sent.
 */
#include "backend/startup/InitializeBrainCloudJob.h"

#include "backend/accounts/LoginFollowUp.h"
#include "backend/cloud/ProfileDownload.h"
#include "backend/cloud/ProfileUpload.h"
#include "backend/errors/BrainCloudCode.h"
#include "backend/requests/AccountRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/social/FacebookLoginService.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "platform/signin/IAppleSignIn.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"
#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {
namespace {

// Waits for the boot to end before it queues the logout. It takes the system as a handle and not
// the job, so it does not depend on the job still being there.
Routine LogOutAfterStartUp(Handle<BrainCloudSystem> system) {
    co_await WaitWhile(Bootstrap::IsBooting);
    system->Request(std::make_shared<Logout>());
}

} // namespace

Routine InitializeBrainCloudJob::ExecuteCoroutine() {
    Node& systems = *MarkRef::Find(BaseInitSubSystemJob::SYSTEMS_NAME);
    // Bound before the reconnect below, which reaches the system through injection.
    Container::Global().Bind<BrainCloudSystem>(&systems.AddComponent<BrainCloudSystem>()).HandleErrorCaseAfterBoot();
    systems.AddComponent<LoginFollowUp>();

    if (_gameData->GetProfileData<UserProfile>()->Logged()) {
        ProcessReconnect();
        co_await WaitUntil([this] { return _isCompleted; });
    }
    co_await NextFrame();
}

void InitializeBrainCloudJob::ProcessReconnect() {
    // New request objects are built on each call, because a renewed Facebook or Apple sign-in
    // comes back here for another attempt.
    const auto reconnect = std::make_shared<Reconnect>();
    reconnect->OnFailureEvent.Connect(this, &InitializeBrainCloudJob::OnReconnectFailure);
    const auto read = std::make_shared<GetSingleton>();
    read->OnSuccess.Connect(this, &InitializeBrainCloudJob::OnGetSingletonSuccess);
    read->OnFailure.Connect(this, &InitializeBrainCloudJob::StartOnLocalProfile);
    // Handlers are connected before the requests are handed over. The inventory delta has none
    // here, so start-up does not wait for its result.
    _brainCloudSystem->Request(reconnect, read, std::make_shared<GetSingletonInventoryDelta>());
}

void InitializeBrainCloudJob::OnReconnectFailure(const BackendFailure& failure) {
    Log::Error("Reconnect failure: {} - {} - {}", failure.status, failure.reasonCode, failure.jsonError);
    // Two kinds of refusal can be mended by signing in again: a Facebook error and a bad Apple
    // token. The Apple way also needs a stored user id; without one the game starts on the local
    // profile.
    if (BrainCloudCode::IsFacebookError(failure.reasonCode)) {
        _facebookService->RefreshFacebookToken({this, &InitializeBrainCloudJob::ReconnectFailure},
                                               {this, &InitializeBrainCloudJob::ProcessReconnect});
    } else if (failure.reasonCode == BackendReason::BadAppleToken &&
               !_gameData->GetProfileData<UserAppleProfile>()->userId.empty()) {
        _appleSignIn->LogIn({this, &InitializeBrainCloudJob::OnAppleSignIn});
    } else {
        StartOnLocalProfile();
    }
}

void InitializeBrainCloudJob::OnAppleSignIn(const AppleSignInResult& result) {
    if (!result.error.empty()) {
        Log::Info("[Apple] Login failed: {}", result.error);
        ReconnectFailure();
        return;
    }
    Log::Info("[Apple] Login completed, trying to reconnect...");
    // The new id and token are saved before reconnecting, so the profile already holds them when
    // the next requests are built.
    const auto apple = _gameData->GetProfileData<UserAppleProfile>();
    apple->userId = result.userId;
    apple->idToken = result.idToken;
    apple->Save();
    ProcessReconnect();
}

void InitializeBrainCloudJob::ReconnectFailure() {
    // Start-up stays held until the dialog runs this. The logout gets a coroutine of its own,
    // since it has to outwait the boot that this job is part of.
    const auto logOut = [this] {
        _isCompleted = true;
        _brainCloudSystem->StartCoroutine(LogOutAfterStartUp(&*_brainCloudSystem));
    };
    UIManagerExtension::ShowBuiltInDialog(
        *_uiManager, {.message = "Session Error !!!", .displayIcon = true, .displayButton = true}, {this, logOut});
}

void InitializeBrainCloudJob::OnGetSingletonSuccess(bool applyData, bool /*isNewUser*/) {
    if (applyData) {
        OnSuccess();
        return;
    }
    // Start-up waits for the profile itself, not for the summary and the inventory delta behind it.
    const RequestList upload = ProfileUpload();
    upload.front()->OnSuccessEvent.Connect(this, &InitializeBrainCloudJob::OnSuccess);
    upload.front()->OnFailureEvent.Connect(this, &InitializeBrainCloudJob::StartOnLocalProfile);
    _brainCloudSystem->Request(upload);
}

void InitializeBrainCloudJob::OnSuccess() {
    // Queues what is still unsent of the name and picture, but completes without waiting for the
    // answers.
    for (const RequestPtr& request : UnsentNameAndPicture(*_gameData->GetProfileData<UserProfile>()->profile)) {
        _brainCloudSystem->Request(request);
    }
    _isCompleted = true;
}

void InitializeBrainCloudJob::StartOnLocalProfile() {
    Log::Error("The cloud profile could not be compared or written; starting on the local one");
    _isCompleted = true;
}

} // namespace plinkary
