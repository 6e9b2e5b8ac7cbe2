/*
 * Runs the settings menu: each showing fills the optional cells from the saved profile, the device
 * state and the config, then connects their taps and toggles. Sound, music and language changes
 * take effect and are stored at once. A notification change is only noted, and goes to the server
 * when the app pauses or the screen leaves. Account actions put up dialogs or a loading cover and
 * lead to server requests or a reboot. The language seen at setup is kept until the exit, where a
 * different one starts the restart path.
 */
#include "menus/settings/SettingScreen.h"

#include "TranslationKeys/Common.h"
#include "TranslationKeys/DeleteAccount.h"
#include "TranslationKeys/Setting.h"
#include "backend/accounts/AccountManagementSystem.h"
#include "backend/cloud/ProfileUpload.h"
#include "backend/consent/GDPRSubSystem.h"
#include "backend/device/NativeUtils.h"
#include "backend/notifications/LocalNotificationManager.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/AccountRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/requests/PushRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/social/FacebookLoginService.h"
#include "backend/support/UserVoice.h"
#include "content/audio/AudioManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/config/tables/RemoteConfigInfo.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/player/UserSetting.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "core/state/BroadCast.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "matches/manager/MatchManager.h"
#include "menus/settings/SettingMenuConfig.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "progression/tournament/TournamentSystem.h"
#include "round/judging/BlackListFilter.h"
#include "round/match/UserMatch.h"
#include "ui/avatars/AvatarImages.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/StandardInput.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {

class FollowUsScreen;

namespace {

// Decides which of the login and logout cells WireCells shows; an account under any other auth
// name is offered the login.
bool IsSocialAccount(const Profile& profile) {
    return profile.authName == AuthName::Facebook || profile.authName == AuthName::Apple;
}

} // namespace

void SettingScreen::Awake() {
    _back->onClick.Connect(this, &SettingScreen::OnBack);
    if (_languageCell) {
        _languageCell->OnChangeValue.Connect(this, [this](const OptionsCellView::Option&) { OnLanguageChanged(); });
    }
}

void SettingScreen::Start() {
    // Registered for the object's life: a restore's outcome still shows while the screen exists.
    _purchaseManager->AddListener(this);
}

void SettingScreen::OnRestored(bool isSuccess) {
    UIManagerExtension::ShowBuiltInDialog(
        *_uiManager, {.message = isSuccess ? "Restore Purchase!\nSuccessful!" : "Restore Purchase!\nFailed!",
                      .displayButton = true});
}

void SettingScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    // Kept for OnTransitionExit, which compares it with the language then in force to decide
    // whether a restart is due.
    _startLanguage = _localization->currentLanguage;
    // A host that handles navigation passes itself as the parameter, and OnBack then hands the
    // back key to it; without a parameter the screen closes itself.
    _listener = param.HasValue() ? Require<INavigationListener*>(param) : nullptr;
    _needSyncNotification = false;
    const auto setting = _data->GetProfileData<UserSetting>();
    _audioManager->UpdateAudioState(setting->musicEnabled, setting->soundEnabled);
    WireCells();
    WireTesterToggles();

    const auto info = _database->Get<RemoteConfigInfo>();
    const bool hasVersion = info && !info->version.empty();
    _lblRemoteConfig->SetActive(hasVersion);
    _lblRemoteConfig->SetText(hasVersion ? info->version : "");
}

// Runs at each setup, so the cells pick up values that changed since the last showing. They are
// optional children: a layout may leave some out, which is why each is tested before use.
void SettingScreen::WireCells() {
    const auto config = _database->Get<SettingMenuConfig>();
    if (_soundEffectCell) {
        // The empty handler goes in before SetValue, so that showing the stored state cannot run
        // the handler of an earlier setup and save the setting again.
        _soundEffectCell->SetOnToggleChange({})
            .SetValue(_data->GetProfileData<UserSetting>()->soundEnabled)
            .SetOnToggleChange({this, [this](bool isOn) {
                                    const auto setting = _data->GetProfileData<UserSetting>();
                                    setting->soundEnabled = isOn;
                                    _audioManager->SetSoundEnable(isOn);
                                    setting->Save();
                                }});
    }
    if (_musicCell) {
        _musicCell->SetOnToggleChange({})
            .SetValue(_data->GetProfileData<UserSetting>()->musicEnabled)
            .SetOnToggleChange({this, [this](bool isOn) {
                                    const auto setting = _data->GetProfileData<UserSetting>();
                                    setting->musicEnabled = isOn;
                                    _audioManager->SetMusicEnable(isOn);
                                    setting->Save();
                                }});
    }
    if (_notificationCell) {
        // The toggle only notes whether it now differs from the device's state;
        // SyncNotificationSetting does the sending. With notifications enabled, switching off sets
        // the flag and switching on again clears it, so a change taken back costs no request.
        _notificationCell->SetOnToggleChange({})
            .SetValue(NativeUtils::IsNotificationEnabled())
            .SetOnToggleChange(
                {this, [this](bool isOn) { _needSyncNotification = isOn != NativeUtils::IsNotificationEnabled(); }});
    }
    if (_changeNameCell) {
        _changeNameCell->SetOnTap({this, &SettingScreen::ShowNameDialog});
    }
    if (_languageCell) {
        // Before the cell's own Start its option list is empty and this finds nothing; Start then
        // picks the same language itself. On later showings this line puts the cell back in step
        // with the language in force.
        _languageCell->SetOption(_localization->currentLanguage);
    }
    if (_deleteAcountCell) {
        _deleteAcountCell->SetOnTap({this, &SettingScreen::ConfirmDeleteAccount});
    }
    if (_rateCell) {
        _rateCell->SetOpenUrl(config->rateUrl);
    }
    if (_followUsCell) {
        _followUsCell->SetOnTap({this, [this] { _uiManager->Show<FollowUsScreen>(); }});
    }
    if (_suggestCell) {
        _suggestCell->SetOnTap({this, &SettingScreen::ShowSuggestionDialog});
    }
    if (_restorePurchaseCell) {
        // Purchases come back by themselves when the store connects; the cell stays out of sight.
        _restorePurchaseCell->SetOnTap({this, [this] { _purchaseManager->RestoreProduct(); }});
        _restorePurchaseCell->SetActive(false);
    }
    if (_helpCell) {
        _helpCell->SetOnTap({this, [this] {
                                 UserVoice::Instance().ShowUserVoice();
                                 _eventManager->Track(GameEvent::UI::Help_Open);
                             }});
    }
    if (_privacyPolicyCell) {
        _privacyPolicyCell->SetOpenUrl(config->privacyPolicyUrl);
    }
    if (_termOfServiceCell) {
        _termOfServiceCell->SetOpenUrl(config->termsOfServiceUrl);
    }
    // Login and logout are opposites: one shows while the other is hidden, by the profile's auth
    // name. The logout cell is wired inside this block, so a layout that offers logout needs the
    // login cell too.
    if (_loginCell) {
        const auto profile = _data->GetProfileData<UserProfile>()->profile;
        const bool social = IsSocialAccount(*profile);
        _loginCell->SetActive(!social);
        // The id comes first because the badge asks by id whether the reward was received.
        // SetDisplayReward gives the cell no reward to pay, so a tap only starts the login.
        _loginCell->SetCellId("login")
            .SetDisplayReward(config->loginFbReward)
            .SetOnTap({this, &SettingScreen::SocialLogin});
        if (_logoutCell) {
            _logoutCell->SetActive(social);
            _logoutCell->GetNode().Set("detail", profile->authName);
            _logoutCell->SetOnTap({this, &SettingScreen::Logout});
        }
    }
}

// Shows the test controls only while DebugMode offers them. The cells are made once, at the first
// setup that may show them; later setups hide or show them and put the current values back on the
// toggles.
void SettingScreen::WireTesterToggles() {
    if (_testerCells) {
        _testerCells->SetActive(DebugMode::ToolsOffered());
    }
    if (!DebugMode::ToolsOffered()) {
        return;
    }
    if (!_testerCells) {
        _testerCells = &Instantiate<SettingTesterCells>(*_lblRemoteConfig->GetNode().Parent());
        // The cells take the label's place among its siblings. Their two tap actions depend on no
        // stored value, so they are connected once, unlike the toggles further down.
        _testerCells->GetNode().SetSiblingIndex(_lblRemoteConfig->GetNode().SiblingIndex());
        _testerCells->gameModeValues->SetOnTap({this, &SettingScreen::ShowDebugDialog});
        _testerCells->resetConsent->SetOnTap({this, &SettingScreen::ResetCOPPA_GDPR});
    }
    const auto wire = [this](ToggleCellView& cell, bool value, auto change) {
        cell.SetOnToggleChange({}).SetValue(value).SetOnToggleChange({this, change});
    };
    SettingTesterCells& cells = *_testerCells;
    wire(*cells.modeSelect, _matchManager->userMatch()->enableModeSelect,
         [this](bool isOn) { ToggleModeSelect(isOn); });
    wire(*cells.debugMode, DebugMode::DebugEnable(), [](bool isOn) { DebugMode::SetDebugEnable(isOn); });
    wire(*cells.autofillFirstLetter, DebugMode::EnableAutofillFirstLetter(),
         [](bool isOn) { DebugMode::SetEnableAutofillFirstLetter(isOn); });
    wire(*cells.botMode, DebugMode::BotEnable(), [](bool isOn) { DebugMode::SetBotEnable(isOn); });
    wire(*cells.ignoreLocalCache, _userManager->GetLocalCache()->ignoreLocalCache, [this](bool isOn) {
        const auto cache = _userManager->GetLocalCache();
        cache->ignoreLocalCache = isOn;
        cache->Save();
    });
    wire(*cells.timeTrial, DebugMode::EnableTimeTrial(), [](bool isOn) { DebugMode::SetEnableTimeTrial(isOn); });
}

void SettingScreen::ResetCOPPA_GDPR() {
    _gdprSubSystem->ResetGDPR();
}

void SettingScreen::ShowDebugDialog() {
    _uiManager->Show("Game.ChangeValueDebugDialog");
}

void SettingScreen::ToggleModeSelect(bool isOn) {
    const auto userMatch = _matchManager->userMatch();
    userMatch->enableModeSelect = isOn;
    // Matches still running take the new value at once; finished ones keep the one they have.
    for (const MatchPtr& match : userMatch->matches) {
        if (!match->isOver()) {
            match->enableModeSelect = isOn;
        }
    }
    _matchManager->SaveUserMatch();
}

void SettingScreen::ShowNameDialog() {
    // The name check carries no owner, unlike the callbacks below it, so it captures a handle that
    // it can test and not the screen itself.
    const Handle<LocalizationSystem> localization = &*_localization;
    _uiManager->Show<StandardInputDialog>(StandardInput{
        .header = _localization->GetString(TranslationKeys::Common::title_change_name),
        .label = _localization->GetString(TranslationKeys::Common::change_name_message),
        .defaultValue = _userManager->Mine()->profile->name,
        .placeHolder = "Enter your name...",
        .characterLimit = Profile::NameMaxLen,
        .bounceEffect = true,
        .textAccept = _localization->GetString(TranslationKeys::Common::ok),
        .textReject = _localization->GetString(TranslationKeys::Common::cancel),
        .checkToAccept =
            [localization](const std::string& name) {
                // The text returned is the reason for refusing a blacklisted name. Should the
                // localization be gone there is no text to give, and OnNameAccepted still turns
                // the name down.
                return BlackListFilter::Get().IsBlackList(name) && localization
                           ? localization->GetString(TranslationKeys::Setting::this_is_invalid_name)
                           : std::string();
            },
        .onAccept = {this, &SettingScreen::OnNameAccepted},
        .onReject = {this, [] {}},
    });
}

void SettingScreen::OnNameAccepted(const std::string& name) {
    const auto userProfile = _data->GetProfileData<UserProfile>();
    // An empty or unchanged name ends here without a request, a save or an analytics event.
    if (name.empty() || name == userProfile->profile->name) {
        return;
    }
    if (BlackListFilter::Get().IsBlackList(name)) {
        Log::Error("Blacklisted name, do nothing");
        return;
    }
    // The local profile is changed and saved without waiting for the server's answer, so the new
    // name holds in the game at once.
    _brainCloud->Request(std::make_shared<UpdateName>(name));
    userProfile->profile->name = name;
    userProfile->Save();
    _eventManager->Track(GameEvent::UI::Change_Name, name);
}

void SettingScreen::ShowSuggestionDialog() {
    const auto onAccept = [this](const std::string& text) {
        UIManagerExtension::ShowBuiltInDialog(
            *_uiManager, {.message = "Thank you for your suggestion!", .displayIcon = true, .displayButton = true});
        Log::Error("User suggest: " + text);
    };
    _uiManager->Show<StandardInputDialog>(StandardInput{
        .header = _localization->GetString(TranslationKeys::Setting::suggest_a_category),
        .placeHolder = "Enter text...",
        .textAccept = _localization->GetString(TranslationKeys::Common::ok),
        .textReject = _localization->GetString(TranslationKeys::Common::cancel),
        .onAccept = {this, onAccept},
        .onReject = {this, [] {}},
    });
}

// Deletion takes two dialogs: accepting this one only opens the second, and the request is sent
// from there.
void SettingScreen::ConfirmDeleteAccount() {
    _uiManager->Show<StandardConfirmDialog>(StandardConfirm{
        .header = _localization->GetString(TranslationKeys::DeleteAccount::Title),
        .message = _localization->GetString(TranslationKeys::DeleteAccount::Warning),
        .textAccept = _localization->GetString(TranslationKeys::DeleteAccount::DeletePlayerData),
        .textReject = _localization->GetString(TranslationKeys::Common::cancel),
        .onAccept = {this, &SettingScreen::ConfirmDeleteAccountAgain},
    });
}

void SettingScreen::ConfirmDeleteAccountAgain() {
    // Holds the request system and nothing of the screen, so the deletion does not depend on this
    // screen still being open when the player accepts.
    const Callback<> deleteAccount{
        &*_brainCloud, [brainCloud = &*_brainCloud] { brainCloud->Request(std::make_shared<DeleteAccount>()); }};
    _uiManager->Show<ConfirmDeleteAccountDialog>(StandardConfirm{
        .header = _localization->GetString(TranslationKeys::DeleteAccount::Title),
        .message = _localization->GetString(TranslationKeys::DeleteAccount::Confirm),
        .textAccept = _localization->GetString(TranslationKeys::DeleteAccount::DeleteButton),
        .textReject = _localization->GetString(TranslationKeys::Common::cancel),
        .onAccept = deleteAccount,
    });
}

void SettingScreen::SocialLogin() {
    // The cover goes up before the login starts and is taken down here only on failure; after a
    // success it stays for OnSocialLoggedIn.
    _uiManager->ShowLoading();
    _facebookService->LogIn({this, [this](bool success) {
                                 if (success) {
                                     OnSocialLoggedIn();
                                 } else {
                                     _uiManager->HideLoading();
                                 }
                             }});
}

// The link comes first, and the bonus only once it stands; then one reboot. A failed link pays nothing and puts the
// earlier identity back. The cover stays up until the reboot.
void SettingScreen::OnSocialLoggedIn() {
    _eventManager->Track(GameEvent::Button::Facebook_Login);
    AccountManagementSystem& accounts = *_accountManagementSystem;
    // Shared by two callbacks that can outlive this call: the one passed last sets it for a new
    // account, and onComplete reads it to decide on the bonus.
    const auto isNewAccount = std::make_shared<bool>(false);
    const Handle<FacebookLoginService> social = &*_facebookService;
    const auto onComplete = [&accounts, isNewAccount, social](bool linked) {
        if (!linked) {
            // The service may be gone by the time the answer comes, so the handle is tested; the
            // reboot follows either way.
            if (social) {
                social->UndoLogin();
            }
            Bootstrap::Reboot();
            return;
        }
        AvatarImages::Unlock(DefaultAvatar::FacebookImage);
        // For a new account the reboot waits for the bonus's own callback, since rebooting
        // alongside it could cut the payment off. With no new account to reward, it follows
        // straight away.
        if (*isNewAccount) {
            accounts.AddFacebookLoginBonus({&accounts, [] { Bootstrap::Reboot(); }});
        } else {
            Bootstrap::Reboot();
        }
    };
    accounts.AttachFacebookAccount({&accounts, onComplete}, {}, {&accounts, [isNewAccount] { *isNewAccount = true; }});
}

void SettingScreen::Logout() {
    _uiManager->ShowLoading();
    const Callback<> hideCover{&*_uiManager, &UIManager::HideLoading};
    // The logout is last in the list, behind the data updates and the token removal, which belong
    // to the player still logged in. Its type is written with the namespace because inside this
    // class the plain name means the method.
    _brainCloud
        ->Request(std::make_shared<UpdateSingleton>(), std::make_shared<UpdateSingletonSummary>(),
                  std::make_shared<UpdateSingletonInventoryDelta>(),
                  std::make_shared<DeregisterAllPushNotificationDeviceTokens>(), std::make_shared<plinkary::Logout>())
        ->SetOnSuccess(hideCover)
        .SetOnFailure(hideCover);
}

void SettingScreen::SyncNotificationSetting() {
    // Reads and clears the flag in one step, so that a pause followed by the exit sends a change
    // only once.
    if (!std::exchange(_needSyncNotification, false)) {
        return;
    }
    const bool allowed = NativeUtils::IsNotificationEnabled();
    RequestList requests{std::make_shared<DeregisterAllPushNotificationDeviceTokens>()};
    if (!allowed) {
        requests.push_back(
            std::make_shared<RegisterPushNotificationDeviceToken>(_data->GetProfileData<UserBrainCloud>()->pushToken));
    }
    const Handle<LocalNotificationManager> localPush = &*_localPushManager;
    const auto onSuccess = [localPush, allowed] {
        if (!allowed && localPush) {
            localPush->CancelAllNotification();
        }
    };
    const auto onFailure = [this] {
        if (_notificationCell) {
            // Puts the toggle back to the device's state, with its handler detached so that this
            // does not raise the flag again. The handler returns afterwards for the player's next
            // try.
            _notificationCell->SetOnToggleChange({}).SetValue(NativeUtils::IsNotificationEnabled());
            _notificationCell->SetOnToggleChange(
                {this, [this](bool isOn) { _needSyncNotification = isOn != NativeUtils::IsNotificationEnabled(); }});
        }
    };
    _brainCloud->Request(std::move(requests))->SetOnSuccess({&*_brainCloud, onSuccess}).SetOnFailure({this, onFailure});
}

void SettingScreen::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without another call, so a pending change is sent
    // now and not left for the exit.
    if (paused) {
        SyncNotificationSetting();
    }
}

void SettingScreen::OnLanguageChanged() {
    _localization->RefreshLabels();
    for (const OptionalChild<ToggleCellView>* cell : {&_soundEffectCell, &_musicCell, &_notificationCell}) {
        if (*cell) {
            (*cell)->RefreshText();
        }
    }
}

void SettingScreen::OnBack() {
    if (_listener) {
        _listener->OnItemBackKey();
    } else {
        Close();
    }
}

Routine SettingScreen::TransitionEnter(Param param) {
    co_await BaseScreen::TransitionEnter(param);
}

Routine SettingScreen::TransitionExit(Param) {
    co_await FadeOut(0.2s);
}

void SettingScreen::OnTransitionExit(const Param&) {
    SyncNotificationSetting();
    _eventManager->Track(GameEvent::UI::Setting_Exit);
    // Compared with the language at setup, not with the last pick: going from English to French
    // and back to English needs no restart.
    if (_localization->currentLanguage != _startLanguage) {
        LeaveForNewLanguage();
    }
}

// Tournament matches are of the old language's categories, so they go; the restart brings in the new texts.
void SettingScreen::LeaveForNewLanguage() {
    BroadCast::BroardCastMessageValue<LocalizationSystem, bool>(true);
    const std::string version = _database->Get<MultiplayerConfig>()->OverridableVersion();
    _brainCloud->Request(std::make_shared<UpdateAttributes>(
        PlayerAttributes::Of(version, _userManager->GetMultiplayerRankedId(), _localization->currentLanguage)));
    // The save has to follow the removal, or the stored matches would be back after the restart.
    _tournamentSystem->RemoveAllTournamentMatchFromUserMatch();
    _matchManager->SaveUserMatch();
    // The screen is leaving when this dialog opens, so the reboot is bound to the UI manager and
    // not to the screen.
    UIManagerExtension::ShowBuiltInDialog(*_uiManager,
                                          {.title = "New Language Settings",
                                           .message = "Your game settings have been updated and a restart is required",
                                           .displayIcon = true,
                                           .displayButton = true},
                                          {&*_uiManager, [] { Bootstrap::Reboot(); }});
}

} // namespace plinkary
