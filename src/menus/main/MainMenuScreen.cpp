#include "menus/main/MainMenuScreen.h"

#include "TranslationKeys/Common.h"
#include "backend/device/NativeUtils.h"
#include "backend/requests/MatchRequests.h"
#include "content/audio/AudioController.h"
#include "content/localization/LocalizationSystem.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/startup/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "matches/friends/FriendManager.h"
#include "matches/manager/MatchManager.h"
#include "matches/opponents/OpponentSelectionScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/notifications/INotificationCenter.h"
#include "round/tutorial/FTUESystem.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class LeaderBoardScreen;

namespace {

/// The last part of a clip overlaps with whatever follows it.
constexpr Seconds clipOverlap = 0.3s;

} // namespace

void MainMenuScreen::Awake() {
    _newGame->onClick.Connect(this, &MainMenuScreen::OnNewGame);
    _refresh->onClick.Connect(this, [this] { FetchData(true); });
    _freeCoin->onClick.Connect(this, [this] { OnButtonFreeCoin(_freeCoin->GetNode().Get<std::string>("bundleId")); });
    ListenToClips();
}

void MainMenuScreen::ListenToClips() {
    _animator->On("OnConstruct", this, [this] {
        _list->PlayAnimationGameItems(true);
        PlayDefaultContent("show");
    });
    _animator->On("OnDestruct", this, [this] {
        _list->PlayAnimationGameItems(false);
        PlayDefaultContent("hide");
    });
}

void MainMenuScreen::Start() {
    const Callback<> rebuild(this, &MainMenuScreen::UpdateListGame);
    for (auto* const event : {&_matchManager->onCompleteMatch, &_matchManager->onResignMatch,
                              &_matchManager->onNewMatch, &_matchManager->onChallengeMatchUpdate}) {
        event->Connect(this, rebuild);
    }
    _matchManager->onFetchSuccess.Connect(rebuild);
    _gameEvent->Listen({this, rebuild}, {GameEvent::UI::EndGame_Shown});
    DeviceServices::Get().notifications->onEnabledChanged.Connect(rebuild);
    MakeGiftForTesters();
    DebugMode::OnDebugModeChanged().Connect(this, [this](bool) { MakeGiftForTesters(); });

    StartCoroutine(AnimEnter());
    StartCoroutine([this]() -> Routine {
        co_await NextFrame();
        _gameEvent->Track(GameEvent::UI::Show_Banner_Ads);
    });
}

void MainMenuScreen::OnSetup(const Param&) {
    // At once, so that the clips that fade the rows in find them.
    _listStale = false;
    RebuildList();
}

Routine MainMenuScreen::TransitionEnter() {
    co_await NextFrame();
    _gameEvent->Track(GameEvent::UI::MainMenu_Open);
    _newGame->GetNode().Set("pulse", _ftueSystem->GetTotalRoundCreated() == 0);
    FetchData(false);
    StartCoroutine(PrepareWhileIdle());
    co_await _popups.Enter();
}

void MainMenuScreen::OnApplicationPause(bool paused) {
    const bool enabled = NativeUtils::IsNotificationEnabled();
    if (std::exchange(_notificationEnabledBefore, enabled) != enabled && !paused) {
        UpdateListGame();
    }
}

// Its own switch shows and hides it.
void MainMenuScreen::MakeGiftForTesters() {
    if (DebugMode::DebugEnable()) {
        _bonus.Make();
    }
}

void MainMenuScreen::OnClickTurnOnPush() {
    NativeUtils::ShowNotificationSettings();
}

void MainMenuScreen::OnEndOfFrame() {
    if (std::exchange(_listStale, false)) {
        RebuildList();
    }
}

void MainMenuScreen::RebuildList() {
    const UserMatchCollection matches = _matchManager->DisplayMatches();
    GetNode().Set("hasMatch", matches.GetAllMatchCount() > 0);
    const bool asksForPush = !NativeUtils::IsNotificationEnabled();
    GetNode().Set("asksForPush", asksForPush);
    if (asksForPush) {
        _turnOnPush.Make();
    }
    _list->SetRows(MatchRows(matches, *_localizationSystem));
}

void MainMenuScreen::FetchData(bool showLoading) {
    if (!_matchManager->Fetched()) {
        const std::shared_ptr<FindMatches> request = _matchManager->FetchAllMatches();
        request->OnSuccess.Connect(this, &MainMenuScreen::UpdateListGame);
        request->OnFailure.Connect(this, &MainMenuScreen::OnFetchFailure);
        if (showLoading) {
            _uiManager->ShowLoading();
            request->OnSuccess.Connect(&*_uiManager, &UIManager::HideLoading);
            request->OnFailure.Connect(&*_uiManager, &UIManager::HideLoading);
        }
    }
    if (!_friendManager->Fetched()) {
        _friendManager->LoadBrainCloudFriends();
    }
}

void MainMenuScreen::OnFetchFailure(const std::string& error) {
    UIManagerExtension::ShowBuiltInDialog(
        *_uiManager, {.title = "Error", .message = error, .displayIcon = true, .displayButton = true});
}

void MainMenuScreen::OnNewGame() {
    _uiManager->Show<OpponentSelectionScreen>();
    _gameEvent->Track(GameEvent::Button::Menu_New_Game);
}

void MainMenuScreen::OnTapLeaderBoard() {
    _uiManager->Show<LeaderBoardScreen>();
}

void MainMenuScreen::OnBack() {
    _uiManager->Show<StandardConfirmDialog>(StandardConfirm{
        .message = _localizationSystem->GetString(TranslationKeys::Common::confirm_for_quit_game),
        .textAccept = "YES",
        .textReject = "NO",
        .onAccept = [] { Engine::Get().RequestQuit(); },
    });
}

// Once the start is over and the page has come in, so that neither pays for it.
Routine MainMenuScreen::PrepareWhileIdle() {
    co_await WaitUntil([this] { return _entered && !Bootstrap::IsBooting(); });
    // Without them the match list, empty until a search finds a match, and the opponent selection's, which is as
    // broad, would learn each kind of row from its first cell, and have their extents right only once those came.
    // Copies made ahead wait for frames in which nothing else is on its way, so they hold up nothing that the menu or
    // the opponent selection fills in, and need not wait for both to be done: a player who taps at once may have a
    // match a second later.
    _listRows->LearnLengthsLater(MatchListView::RowTemplates());
    _listRows->LearnLengthsLater(OpponentSelectionScreen::RowTemplates());
    // The taps' sounds and the opponent selection's, which would each be opened in the frame that first plays it.
    co_await WaitUntil([] { return !Templates::Get().IsIncubating(); });
    co_await WaitForSeconds(0.5s);
    _audio->OpenAhead(GameEvent::SFX::Button);
    _audio->OpenAhead(GameEvent::SFX::OpponentSelection);
}

Routine MainMenuScreen::AnimEnter() {
    _animator->SetTrigger("Construct");
    co_await WaitForSeconds(_animator->ClipLength("Construct") - clipOverlap);
    _entered = true;
}

Routine MainMenuScreen::AnimExit() {
    const Seconds time = _animator->ClipLength("Destruct") - clipOverlap;
    UIManager& ui = *_uiManager;
    ui.BlockScreen(true);
    _animator->SetTrigger("Destruct");
    // On the manager, so that the block ends even if this page does not last that long.
    co_await ui.After(time, [&ui] { ui.BlockScreen(false); });
}

void MainMenuScreen::PlayDefaultContent(std::string_view trigger) {
    if (!GetNode().Get<bool>("hasMatch")) {
        _defaultContentAnimator->SetTrigger(trigger);
    }
}

} // namespace plinkary
