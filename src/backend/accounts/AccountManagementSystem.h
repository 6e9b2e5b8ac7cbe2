#pragma once

#include "backend/scheduler/ScheduleRequest.h"
#include "engine/scene/Component.h"

namespace plinkary {

class FacebookLoginService;
class GameData;
class IExchangeManager;
class IInventory;
class ITextSource;
class PVGameDatabase;
class UIManager;
struct ProfileConflict;

/// Turns the choices of the account screens into backend batches: logging in, linking and logging out.
class AccountManagementSystem final : public Component {
public:
    /// Takes `applyData`, true when the cloud copy was adopted, and `isNewUser`, true when the account has none.
    using ProfileCallback = Callback<bool, bool>;

    /// Creates a guest from the local profile, which has its name and avatar already, and uploads it.
    void LoginAnonymous(Callback<> onSuccess, Callback<> onFailed);
    /// Both log in with the stored credential and then adopt the cloud copy or upload the local one.
    SchedulePtr LoginFacebook(ProfileCallback onGetSingletonSuccess);
    SchedulePtr LoginApple(ProfileCallback onGetSingletonSuccess);

    /// Links the stored social identity to the current player. When it has another player's profile, the player
    /// chooses one of the two and the game restarts without `onComplete`. Expects the waiting cover to be up.
    void AttachFacebookAccount(Callback<bool> onComplete, Callback<> onAccountExist = {},
                               Callback<> onAccountNotExist = {});
    /// `onComplete` runs when its dialog has closed, or at once when no bonus is configured.
    void AddFacebookLoginBonus(Callback<> onComplete);

    /// Wipes the account from this device and reboots.
    void Logout();

private:
    void Start() override;
    void OnRequestSuccess(const BrainCloudRequest& request, const std::string& jsonResponse);

    void UploadNewGuest(const Callback<>& onSuccess, const Callback<>& onFailed);
    SchedulePtr LoginAndFetchProfile(RequestPtr login, ProfileCallback onGetSingletonSuccess);
    void OnGetSingletonSuccess(bool applyData, bool isNewUser);

    void AttachIdentity();
    void CompareProfiles();
    void CompleteLinkingWith(RequestList requests);
    void AbortLinking();

    void AskWhichProfileToKeep(const ProfileConflict& conflict);
    void AfterDeregisteringPush(const Callback<>& action);
    void KeepCloudProfile(const ProfileConflict& conflict);
    void KeepLocalProfile(const ProfileConflict& conflict);

    RequestList WithNameAndPicture(RequestList requests) const;

    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<IInventory> _inventory{this};
    Inject<ITextSource> _localization{this};
    Inject<FacebookLoginService> _facebookService{this};
    /// Of the linking flow under way.
    Callback<bool> _onComplete;
};

} // namespace plinkary
