/*
 * Declares the settings screen, which also receives purchase results, since the store reports to
 * an `IPurchaseListener`. Its services arrive by injection and its widgets are found by node name,
 * so the strings given to the members are tied to the template. The lines a player sees are
 * declared optional, while the back button, the scroll area and the remote config label are plain
 * children. The screen's own state is small: a start language, a listener and a notification flag.
 */
#pragma once

#include "engine/widgets/ScrollArea.h"
#include "menus/settings/OptionsCellView.h"
#include "menus/settings/SettingCellView.h"
#include "menus/settings/SettingTesterCells.h"
#include "menus/settings/ToggleCellView.h"
#include "monetisation/store/purchases/IPurchaser.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

// Names are enough here, because the header holds these services through `Inject` and calls
// nothing on them. Code that uses one must include its full definition.
class AccountManagementSystem;
class AudioManager;
class BrainCloudSystem;
class FacebookLoginService;
class GDPRSubSystem;
class GameData;
class GameEventManager;
class INavigationListener;
class LocalNotificationManager;
class MatchManager;
class PurchaseManager;
class TournamentSystem;
class PVGameDatabase;
class UserInfoManager;

/// Sound, music, notifications, name and language; the links of the game; the account. Leaving it after a change of
/// language restarts the game in that language.
class SettingScreen final : public BaseScreen, public IPurchaseListener {
public:
    /// The parameter is none, or the navigation bar as an `INavigationListener*`.
    void OnSetup(const Param& param) override;
    // The parameter is taken by value because a coroutine keeps its own copy in its frame. A
    // reference could outlive the caller's object once the routine is suspended, which `OnSetup`
    // need not consider, as it ends before returning.
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnTransitionExit(const Param& param) override;
    void OnBack() override;

    void SyncNotificationSetting();
    void ToggleModeSelect(bool isOn);
    /// The next start asks for consent again.
    void ResetCOPPA_GDPR();
    void ShowDebugDialog();

    // Of the purchases, only a restore's outcome concerns this screen.
    void OnInitialized(const std::vector<PurchasedProduct>&) override {}
    void OnInitializeFailed(InitPurchaseResult) override {}
    void OnPurchaseSuccess(const PurchasedProduct&) override {}
    void OnPurchaseFailed(const PurchasedProduct&, PurchaseFailedReason) override {}
    // This is the one purchase callback without an empty body. The four above discard their
    // arguments, so a purchase reported while this listener is attached changes nothing through
    // them.
    void OnRestored(bool isSuccess) override;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void WireCells();
    void WireTesterToggles();
    void OpenLink(const OpenUrlConfig& config) const;

    void ShowNameDialog();
    void OnNameAccepted(const std::string& name);
    void ShowSuggestionDialog();
    void ConfirmDeleteAccount();
    void ConfirmDeleteAccountAgain();
    void SocialLogin();
    void OnSocialLoggedIn();
    void Logout();
    void OnLanguageChanged();
    void LeaveForNewLanguage();

    Inject<GameData> _data{this};
    Inject<UIManager> _uiManager{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<AccountManagementSystem> _accountManagementSystem{this};
    Inject<MatchManager> _matchManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _eventManager{this};
    Inject<UserInfoManager> _userManager{this};
    Inject<LocalNotificationManager> _localPushManager{this};
    Inject<AudioManager> _audioManager{this};
    Inject<FacebookLoginService> _facebookService{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<PurchaseManager> _purchaseManager{this};
    Inject<TournamentSystem> _tournamentSystem{this};
    Inject<GDPRSubSystem> _gdprSubSystem{this};

    Child<Button> _back{this, "back"};
    Child<ScrollArea> _content{this, "settingsContent"};
    // From here to the logout line, each cell is an `OptionalChild`, so a template may do without
    // it. Test a cell before using it, and keep its string equal to the node's name, letter for
    // letter: renaming one side alone loses the line.
    OptionalChild<ToggleCellView> _soundEffectCell{this, "soundEffectCell"};
    OptionalChild<ToggleCellView> _musicCell{this, "musicCell"};
    OptionalChild<ToggleCellView> _notificationCell{this, "notificationCell"};
    OptionalChild<SettingCellView> _changeNameCell{this, "changeNameCell"};
    OptionalChild<OptionsCellView> _languageCell{this, "languageCell"};
    OptionalChild<SettingCellView> _deleteAcountCell{this, "deleteAcountCell"};
    OptionalChild<SettingCellView> _rateCell{this, "rateCell"};
    OptionalChild<SettingCellView> _followUsCell{this, "followUsCell"};
    OptionalChild<SettingCellView> _suggestCell{this, "suggestCell"};
    OptionalChild<SettingCellView> _helpCell{this, "helpCell"};
    OptionalChild<SettingCellView> _privacyPolicyCell{this, "privacyPolicyCell"};
    OptionalChild<SettingCellView> _termOfServiceCell{this, "termOfServiceCell"};
    OptionalChild<SettingCellView> _restorePurchaseCell{this, "restorePurchaseCell"};
    OptionalChild<SettingCellView> _loginCell{this, "loginCell"};
    OptionalChild<SettingCellView> _logoutCell{this, "logoutCell"};
    /// Made once the tools are offered: nobody else sees them.
    Handle<SettingTesterCells> _testerCells;
    Child<Label> _lblRemoteConfig{this, "remoteConfigVersion"};

    SystemLanguage _startLanguage = SystemLanguage::English;
    // Not owned, and null until set. As the parameter of `OnSetup` may be none, null is an
    // ordinary state and must be tested for.
    INavigationListener* _listener = nullptr;
    bool _needSyncNotification = false;
};

} // namespace plinkary
