/*
 * Runs the account flows as chains of backend requests, where each answer picks the next step.
 * Logging in sends the credential, reads the cloud profile and uploads the local one if the cloud
 * copy was not adopted. Linking first checks whether the social identity already has an account,
 * then attaches it, or compares the two profiles and asks the player when they conflict. Linking
 * ends either in the stored _onComplete or, after a conflict, in a soft restart. Logging out
 * leaves the backend and wipes the device.
 */
#include "backend/accounts/AccountManagementSystem.h"

#include "backend/accounts/LocalAccount.h"
#include "backend/accounts/SyncMatchData.h"
#include "backend/cloud/ProfileDownload.h"
#include "backend/cloud/ProfileUpload.h"
#include "backend/requests/AccountRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/requests/PushRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/social/FacebookLoginService.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/BonusConfig.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/inventory/UserInventory.h"
#include "core/localization/ITextSource.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "engine/storage/FailedWrites.h"
#include "round/match/UserMatch.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

/// Calls back once, when the last of the batches has reported.
void WhenAll(const std::vector<SchedulePtr>& batches, const Callback<>& onSuccess, const Callback<>& onFailed) {
    // The callbacks share the tally, because they run after this function has returned. With three
    // batches of which the second fails, pending goes 3, 2, 1, 0 and onFailed runs once, after the
    // third. An empty list would run neither callback.
    struct Tally {
        std::size_t pending;
        bool anyFailed = false;
    };
    const auto tally = std::make_shared<Tally>(batches.size());
    const auto report = [&](bool failed) {
        // The inner lambda copies the tally and both callbacks. The outer one may hold references,
        // as it is used only within this function.
        return Callback<>::Unowned([=] {
            tally->anyFailed = tally->anyFailed || failed;
            if (--tally->pending == 0) {
                (tally->anyFailed ? onFailed : onSuccess)();
            }
        });
    };
    for (const SchedulePtr& batch : batches) {
        // The count comes out right only if each batch reports once, through one of the two
        // callbacks.
        batch->SetOnSuccess(report(false)).SetOnFailure(report(true));
    }
}

StandardInformation BonusNotice(std::string title, std::string message, bool displayIcon) {
    return {.title = std::move(title),
            .message = std::move(message),
            .displayIcon = displayIcon,
            .displayButton = true,
            .iconHeaderName = "fb"};
}

} // namespace

void AccountManagementSystem::Start() {
    _brainCloud->OnRequestSuccess.Connect(this, &AccountManagementSystem::OnRequestSuccess);
}

void AccountManagementSystem::OnRequestSuccess(const BrainCloudRequest& request, const std::string&) {
    // Reading the cloud profile can change the stored records, so the inventory is loaded from
    // them again.
    if (request.Is<GetSingleton>()) {
        Log::Info("GetSingleton > Reload Inventory");
        UserInventoryExtensions::Load(*_inventory, *_gameData);
    }
}

void AccountManagementSystem::LoginAnonymous(Callback<> onSuccess, Callback<> onFailed) {
    // A successful login is not yet reported to the caller: onSuccess waits for the upload that
    // follows. A failure in either stage ends in onFailed.
    _brainCloud->Request(std::make_shared<Login>(IdentityKind::Anonymous))
        ->SetOnSuccess({this, [=, this] { UploadNewGuest(onSuccess, onFailed); }})
        .SetOnFailure(onFailed);
}

void AccountManagementSystem::UploadNewGuest(const Callback<>& onSuccess, const Callback<>& onFailed) {
    const auto profile = _gameData->GetProfileData<UserProfile>()->profile;
    // These are three batches of their own, so one can fail while the others go through. The
    // caller then still hears of a failure.
    WhenAll({_brainCloud->Request(std::make_shared<UpdateName>(profile->name)),
             _brainCloud->Request(std::make_shared<UpdateUserPictureUrl>(profile->avatar)),
             _brainCloud->Request(ProfileUpload())},
            onSuccess, onFailed);
}

SchedulePtr AccountManagementSystem::LoginFacebook(ProfileCallback onGetSingletonSuccess) {
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    return LoginAndFetchProfile(std::make_shared<Login>(IdentityKind::Facebook, social->user_id, social->access_token),
                                std::move(onGetSingletonSuccess));
}

SchedulePtr AccountManagementSystem::LoginApple(ProfileCallback onGetSingletonSuccess) {
    const auto apple = _gameData->GetProfileData<UserAppleProfile>();
    return LoginAndFetchProfile(std::make_shared<Login>(IdentityKind::Apple, apple->userId, apple->idToken),
                                std::move(onGetSingletonSuccess));
}

// The credential must be in the profile's records before this is called. Login, profile read and
// inventory delta form one batch, and the returned schedule stands for that batch. The upload that
// OnGetSingletonSuccess may add is a separate request, which the schedule does not cover.
SchedulePtr AccountManagementSystem::LoginAndFetchProfile(RequestPtr login, ProfileCallback onGetSingletonSuccess) {
    const auto read = std::make_shared<GetSingleton>();
    read->OnSuccess.Connect(std::move(onGetSingletonSuccess));
    read->OnSuccess.Connect(this, &AccountManagementSystem::OnGetSingletonSuccess);
    return _brainCloud->Request(std::move(login), read, std::make_shared<GetSingletonInventoryDelta>());
}

void AccountManagementSystem::OnGetSingletonSuccess(bool applyData, bool /*isNewUser*/) {
    if (!applyData) {
        _brainCloud->Request(ProfileUpload());
    }
}

void AccountManagementSystem::AttachFacebookAccount(Callback<bool> onComplete, Callback<> onAccountExist,
                                                    Callback<> onAccountNotExist) {
    // The end of linking lies several requests away, so the callback waits in a member. There is
    // room for one, so a second linking must not start before the first has ended.
    _onComplete = std::move(onComplete);
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    const auto check = std::make_shared<CheckAccountExist>(social->user_id, social->access_token);
    check->OnAccountExist.Connect(std::move(onAccountExist));
    check->OnAccountExist.Connect(this, &AccountManagementSystem::CompareProfiles);
    check->OnAccountNotExist.Connect(std::move(onAccountNotExist));
    check->OnAccountNotExist.Connect(this, &AccountManagementSystem::AttachIdentity);
    check->OnFailed.Connect(this, &AccountManagementSystem::AbortLinking);
    _brainCloud->Request(check);
}

void AccountManagementSystem::AttachIdentity() {
    const auto social = _gameData->GetProfileData<UserFacebookProfile>();
    // The qualified name is needed because the member function of the same name hides the request
    // class here.
    const auto attach = std::make_shared<plinkary::AttachFacebookAccount>(social->user_id, social->access_token);
    // The login is undone only when the attach request itself fails. It comes first in the batch,
    // ahead of the name and picture updates, while _onComplete reports on the batch as a whole.
    attach->OnFailureEvent.Connect(this, [this] { _facebookService->UndoLogin(); });
    CompleteLinkingWith({attach});
}

void AccountManagementSystem::CompareProfiles() {
    const auto compare = std::make_shared<GetSingletonAndCheckForConflict>();
    // When the cloud copy was adopted there is nothing to send, and linking is done at once.
    // Otherwise the local profile goes up first, and _onComplete waits for it.
    compare->OnSuccess.Connect(this, [this](bool adopted) {
        if (adopted) {
            _onComplete(true);
        } else {
            CompleteLinkingWith(ProfileUpload());
        }
    });
    compare->OnAccountCreated.Connect(this, [this] { CompleteLinkingWith(ProfileUpload()); });
    compare->OnAccountConflicted.Connect(this, &AccountManagementSystem::AskWhichProfileToKeep);
    compare->OnFailed.Connect(this, &AccountManagementSystem::AbortLinking);
    _brainCloud->Request(compare);
}

void AccountManagementSystem::CompleteLinkingWith(RequestList requests) {
    _brainCloud->Request(WithNameAndPicture(std::move(requests)))
        ->SetOnSuccess({this, [this] { _onComplete(true); }})
        .SetOnFailure({this, [this] { _onComplete(false); }});
}

// With the social token left in place, the next start would connect as the identity's player instead of this one.
void AccountManagementSystem::AbortLinking() {
    _facebookService->UndoLogin();
    _onComplete(false);
}

void AccountManagementSystem::AskWhichProfileToKeep(const ProfileConflict& conflict) {
    // Both callbacks keep a copy of the conflict, since the player answers long after this
    // function has returned.
    const Callback<> keepCloud{this, [this, conflict] { KeepCloudProfile(conflict); }};
    const Callback<> keepLocal{this, [this, conflict] { KeepLocalProfile(conflict); }};
    // The caller put the waiting cover up, and it has to go before the player is asked.
    _uiManager->HideLoading();
    _uiManager->Show<StandardConfirmDialog>(StandardConfirm{
        .header = "Account Conflict",
        .message = "Choose cloud profile ?",
        .disableBackKey = true,
        .onAccept = {this, [this, keepCloud] { AfterDeregisteringPush(keepCloud); }},
        .onReject = {this, [this, keepLocal] { AfterDeregisteringPush(keepLocal); }},
    });
}

// The action runs whether or not the tokens could be deregistered. A failure is only logged, so it
// can't leave the player stuck after the choice.
void AccountManagementSystem::AfterDeregisteringPush(const Callback<>& action) {
    const auto carryOn = [action] {
        Log::Error("The push tokens could not be deregistered");
        action();
    };
    _brainCloud->Request(std::make_shared<DeregisterAllPushNotificationDeviceTokens>())
        ->SetOnSuccess(action)
        .SetOnFailure({this, carryOn});
}

void AccountManagementSystem::KeepCloudProfile(const ProfileConflict& conflict) {
    KeepDeviceCredentials(*conflict.local, *conflict.cloud);
    // The device's tokens have just been deregistered, so a token in the adopted copy must not
    // pass for a current one. This has to happen before the copy is stored, as the restart follows
    // directly.
    conflict.cloud->GetData<UserBrainCloud>()->pushToken.clear();
    _gameData->SetProfileData(conflict.cloud->name, conflict.cloud);
    Bootstrap::SoftRestart();
}

void AccountManagementSystem::KeepLocalProfile(const ProfileConflict& conflict) {
    _uiManager->ShowLoading();
    const auto bookkeeping = conflict.local->GetData<UserBrainCloud>();
    bookkeeping->pushToken.clear();
    // Should the upload fail, the next start must not take the rejected copy for a newer one.
    bookkeeping->dataVersion = conflict.cloudVersion;

    const std::string newId = conflict.cloud->GetData<UserProfile>()->profile->id;
    // The local profile takes over the cloud player's id. With "A" here and "B" in the cloud,
    // exchange writes "B" and returns "A", and SyncMatchData gets both ids for the matches that
    // still refer to "A".
    const std::string oldId = std::exchange(conflict.local->GetData<UserProfile>()->profile->id, newId);
    SyncMatchData(*conflict.local->GetData<UserMatch>(), oldId, newId);
    // Saving comes before the upload, so that the choice is kept whichever way the upload ends.
    _gameData->SaveProfileData();

    // Success and failure differ only in the log line. The text is captured as a bare pointer, so
    // pass string literals, which outlast the request.
    const auto restart = [this](const char* outcome) {
        return Callback<>(this, [this, outcome] {
            Log::Info(outcome);
            _uiManager->HideLoading();
            Bootstrap::SoftRestart();
        });
    };
    _brainCloud->Request(WithNameAndPicture(ProfileUpload()))
        ->SetOnSuccess(restart("Upload local profile success"))
        .SetOnFailure(restart("Upload local profile fail"));
}

// The list is taken by value and extended at its end, so the caller's own requests stay in front.
// Name and avatar are those of the profile at the time of the call.
RequestList AccountManagementSystem::WithNameAndPicture(RequestList requests) const {
    const auto profile = _gameData->GetProfileData<UserProfile>()->profile;
    requests.push_back(std::make_shared<UpdateName>(profile->name));
    requests.push_back(std::make_shared<UpdateUserPictureUrl>(profile->avatar));
    return requests;
}

void AccountManagementSystem::AddFacebookLoginBonus(Callback<> onComplete) {
    Log::Error("--Facebook Login Bonus--");
    const std::string& bundleId = _database->Get<BonusConfig>()->facebookLoginBonus.bundleId;
    const auto bundle = _database->Get<ExchangeBundleConfig>()->GetBunlde(bundleId);
    if (!bundle) {
        Log::Error("Not found Facebook Bonus Bundle");
        onComplete();
        return;
    }
    // Makes sure that onComplete is run for one outcome only. The callbacks share it, because the
    // exchange can report after this function has returned.
    const auto answered = std::make_shared<bool>(false);
    const auto onPaid = [this, name = bundle->output.bundleName, onComplete, answered] {
        // The upload comes before the check, so a bonus paid late still reaches the cloud, though
        // without a dialog.
        _brainCloud->Request(ProfileUpload());
        if (std::exchange(*answered, true)) {
            return;
        }
        const std::string message = name ? name->Get(_localization->GetTextLanguage()) : "";
        UIManagerExtension::ShowBuiltInDialog(*_uiManager, BonusNotice("Information", message, false), onComplete);
    };
    const auto onFailed = [this, onComplete, answered](int /*code*/, const std::string& message) {
        if (!std::exchange(*answered, true)) {
            UIManagerExtension::ShowBuiltInDialog(*_uiManager, BonusNotice("Error", message, true), onComplete);
        }
    };
    // The exchange may answer before Process returns, which is why the flag is read again below.
    // If it is still false and storage is full, onComplete runs now, and a later payment finds the
    // flag set.
    _exchangeManager->Process(bundle, {this, onPaid}, {this, onFailed});
    // Held for want of room: it is paid once there is some, and whoever waits goes on now rather than then.
    if (!*answered && FailedWrites::Get().IsFull()) {
        *answered = true;
        onComplete();
    }
}

void AccountManagementSystem::Logout() {
    _brainCloud->LogOut();
    // The wipe runs at the end of the frame, so this component must last until then.
    LocalAccount::WipeAndReboot(*this);
}

} // namespace plinkary
