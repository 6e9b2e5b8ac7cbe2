/*
 * Shows a player's profile and starts or resumes a match with them. `OnSetup` finds the player
 * among those already known or requests them behind a loading cover, and both paths end in
 * `ShowProfile`, which fills the view and sets `_userInfo`. That field is also the signal that
 * `EnterOnceKnown` waits for before it plays the view's entrance, so the transition and the lookup
 * can finish in either order. From the view, `Challenge` and `OnOpenOtherProfile` lead to another
 * screen and close this one.
 */
#include "menus/profile/FriendProfileScreen.h"

#include "backend/players/UserInfoManager.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/Log.h"
#include "matches/manager/MatchManager.h"
#include "matches/play/MatchScreens.h"
#include "round/match/UserMatch.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void FriendProfileScreen::Awake() {
    _back->onClick.Connect(this, &FriendProfileScreen::OnBack);
}

void FriendProfileScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    _parameter = Require<Parameter>(param);
    // Cleared so that the entrance waits for this player and does not start on the one shown
    // before.
    _userInfo = nullptr;
    // Numbers each setup so that a late reply can be told apart. If the screen is set up for one
    // player and then for another, the first reply carries 1 while `_openings` is 2: it still
    // takes down its loading cover but does not touch the profile.
    const int opening = ++_openings;
    if (UserInfoPtr known = _userInfoManager->FindUserInfo(_parameter.userId)) {
        ShowProfile(known);
        return;
    }
    _uiManager->ShowLoading();
    // Zero width hides the body until `ShowProfile` scales it back to full size.
    _body->SetScale({0, 1});
    // The cover goes even when the screen has closed meanwhile; the rest needs the screen.
    const Handle<FriendProfileScreen> screen = this;
    const Handle<UIManager> ui = &*_uiManager;
    const auto onFound = [screen, ui, opening](const UserInfoPtr& userInfo) {
        if (ui) {
            ui->HideLoading();
        }
        if (screen && screen->_openings == opening) {
            screen->ShowProfile(userInfo);
        }
    };
    const auto onFailed = [screen, ui, opening](const std::string& error) {
        if (ui) {
            ui->HideLoading();
        }
        if (screen && screen->_openings == opening) {
            screen->ShowError(error, true, -1s);
        }
    };
    // The UI manager is named as owner here, where `Challenge` names the screen, because the
    // loading cover has to come down even if the screen is gone.
    _userInfoManager->RequestUserInfo(_parameter.userId, {ui.Get(), onFound}, {ui.Get(), onFailed});
}

void FriendProfileScreen::ShowProfile(const UserInfoPtr& userInfo) {
    _gameEvent->Track(GameEvent::SFX::FriendProfile, sfxNameEnter);
    _userInfo = userInfo;
    _body->SetActive(true);
    // The same object settles it at once; the ids cover a separate copy of the local player's
    // data.
    const bool isMine =
        userInfo == _userInfoManager->Mine() || userInfo->profile->id == _userInfoManager->Mine()->profile->id;
    _body->SetScale({1, 1});
    _profileView->Setup({
        .isDisplayFriendCode = isMine,
        // Only the local player's own avatar can be changed here.
        .isDisplayChallenge = !isMine,
        .userInfo = userInfo,
        .OnChallenge = {this, &FriendProfileScreen::Challenge},
        .OnOpenOtherProfile = {this, &FriendProfileScreen::OnOpenOtherProfile},
    });
    // Has to follow `Setup`, which has just set the challenge option from `isMine` alone.
    if (!isMine && HasRejectedOrResignedMatch(*userInfo)) {
        _profileView->SetChallengeShown(false);
    }
}

// One match is enough, but it must meet both conditions itself: this player takes part in it, and
// it was rejected or resigned. Empty player slots are passed over.
bool FriendProfileScreen::HasRejectedOrResignedMatch(const UserInfo& userInfo) const {
    const auto userMatch = _matchManager->userMatch();
    return std::ranges::any_of(userMatch->matches, [&](const MatchPtr& match) {
        const bool withPlayer = std::ranges::any_of(
            match->players, [&](const auto& player) { return player && player->id == userInfo.profile->id; });
        return withPlayer && (match->isRejected() || match->Resigned());
    });
}

void FriendProfileScreen::Challenge() {
    if (_parameter.challenge == ActionChallenge::AutoHide) {
        AutoHide();
        return;
    }
    // A running match with this player is opened in place of creating a second one.
    if (const MatchPtr running = _matchManager->FindPlayingMatchWithFriendId(_parameter.userId, true)) {
        GoToMatch(*running);
        return;
    }
    // The profile is requested anew, and the match is created only if the manager allows it for
    // that profile. If it does not, the screen stays as it is.
    const auto onFound = [this](const UserInfoPtr& userInfo) {
        if (_matchManager->canBeCreateMatch(*userInfo->profile)) {
            GoToMatch(*_matchManager->CreateMatchWithMineTopic(*userInfo->profile));
        }
    };
    const auto onFailed = [this](const std::string& error) { ShowError(error, false, 0s); };
    _userInfoManager->RequestUserInfo(_parameter.userId, {this, onFound}, {this, onFailed});
}

void FriendProfileScreen::GoToMatch(const MatchData& match) {
    _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = match.id, .isFromInGame = false});
    // Closed only after the results have been asked for, so the next screen is already under way
    // when this one leaves.
    Close();
}

void FriendProfileScreen::OnOpenOtherProfile(const std::string& userId) {
    _uiManager->Show<FriendProfileScreen>(Parameter{.userId = userId});
    Close();
}

void FriendProfileScreen::ShowError(const std::string& message, bool displayIcon, Seconds timeAppear) {
    UIManagerExtension::ShowBuiltInDialog(*_uiManager, {.title = "Error",
                                                        .message = message,
                                                        .displayIcon = displayIcon,
                                                        .displayButton = true,
                                                        .timeAppear = timeAppear});
}

Routine FriendProfileScreen::TransitionEnter(Param param) {
    // Paired with `TransitionExit`, which brings the banner back after the fade.
    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
    co_await BaseScreen::TransitionEnter(param);
    Log::Info("Friend Enter Wait");
    // The entrance does not wait for the lookup: input stays locked until it ends, and the lookup may wait on a
    // dialog, such as the one that retries a lost connection, which has to take taps. The back key works meanwhile.
    _entering.Stop();
    // Any wait left from an earlier entrance is stopped first, so two of them cannot both play the
    // view's entrance.
    _entering = StartCoroutine(EnterOnceKnown());
}

Routine FriendProfileScreen::EnterOnceKnown() {
    // Passes at once when `OnSetup` found the player already known. After a failed lookup
    // `_userInfo` stays null and the wait goes on, so the view's entrance is not played.
    co_await WaitUntil([this] { return _userInfo != nullptr; });
    Log::Info("Friend Load UserInforOK ");
    co_await _profileView->Enter();
    Log::Info("Friend Enter Finsih ");
}

Routine FriendProfileScreen::TransitionExit(Param) {
    // Comes before the fade, so that no picker is left open over a screen that is disappearing.
    _profileView->ClosePickers();
    co_await FadeOut(0.2s);
    _gameEvent->Track(GameEvent::UI::Show_Banner_Ads);
}

} // namespace plinkary
