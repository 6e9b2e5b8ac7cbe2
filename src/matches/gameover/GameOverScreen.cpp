/*
 * Shows how a match ended and pays for it once. OnSetup looks the match up and fills the texts,
 * players and round lines, while the animator's events start the title, head effects and lines
 * during the entrance. A tap on continue runs the reward coroutine, which marks the match as shown
 * and then leaves for the result screen, sometimes by way of a rating prompt. The stored
 * endGameShown flag separates a first visit from later ones, and two member flags keep skipping
 * and continuing from happening twice.
 */
#include "matches/gameover/GameOverScreen.h"

#include "TranslationKeys/GameOver.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/saves/GameData.h"
#include "engine/storage/FailedWrites.h"
#include "engine/window/Input.h"
#include "foundation/json/Json.h"
#include "matches/MatchServices.h"
#include "matches/gameover/GameOverRewards.h"
#include "matches/manager/MatchManager.h"
#include "matches/results/ExchangeRewardEntries.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace plinkary {

class EnjoyDialog;
class RewardDialog;

namespace {

constexpr float drawAnimatorSpeed = 1.8f;
constexpr float skipAnimatorSpeed = 10;
// Caps the lines on screen: a match of three rounds gets three, one of seven gets its first five.
constexpr std::size_t maxRoundLines = 5;

} // namespace

void GameOverScreen::Awake() {
    _continue->onClick.Connect(this, &GameOverScreen::TapToContinue);
    _rematch->onClick.Connect(this, &GameOverScreen::TapRematch);
    // Listens to the global pointer, so a release anywhere on the screen can skip the entrance.
    Input::Get().onPointerUp.Connect(this, &GameOverScreen::SkipAnimation);
    ConnectAnimationEvents();
}

void GameOverScreen::ConnectAnimationEvents() {
    // The animators raise these events by name, so each string must stay spelled as it is here for
    // its handler to run. Handlers that need several frames start a coroutine or a delayed call
    // and return at once.
    _animator->On("PlayTitleAppearAnim", this, [this] {
        if (_result == Result::Draw) {
            _title->PlayLetterAppearAnim();
            // The blink waits until the halves of the word have had 0.4 seconds to move in.
            After(0.4s, [this] { StartCoroutine(_title->PlayShortBlinkLetterAnim()); });
        } else {
            StartCoroutine(_title->PlayAppearAnim());
        }
    });
    _animator->On("PlayTitleDisappearAnim", this, [this] { _title->PlayDisappearAnim(); });
    _animator->On("PlayHeadEffectAppearAnim", this, [this] { TriggerHeadEffects("appear"); });
    _animator->On("PlayHeadEffectDisappearAnim", this, [this] { TriggerHeadEffects("disappear"); });
    _animator->On("PlayRoundAppearAnim", this, [this] { StartCoroutine(PlayRoundAppearAnim()); });
    _animator->On("PlayRoundDisappearAnim", this, [this] {
        for (const Handle<GameOverRoundPanel>& line : _roundPanels.Copies()) {
            if (line) {
                line->PlayDisppearAnim(1);
            }
        }
    });
    _animatorWinEffect->On("PlayParticelEffect", this, [this] { _confetti->Play(); });
}

void GameOverScreen::OnSetup(const Param& param) {
    // Reset for each showing, because the exit animation plays once per setup.
    _transitionExited = false;
    _startedTime = Time::RealtimeSinceStartup();
    _matchData = _matchManager->FindMatch(param.ValueOr(std::string()));
    // The members that the other methods read stay as they were; both enter hooks test for the
    // missing match themselves.
    if (!_matchData) {
        return;
    }
    _result = _matchData->GetResult();
    ShowOutcome();
    ShowPlayer(*_userView, _matchData->GetUserPlayer());
    ShowPlayer(*_opponentView, _matchData->GetOpponentPlayer());
    ShowRounds();

    // Read before anything on this screen can set it. On a first visit the rematch stays hidden
    // until the rewards have been shown; on a later one it is offered at once, unless the match
    // was rejected.
    const bool shownBefore = _matchManager->GetUserMatch(_matchData->id)->endGameShown;
    if (!shownBefore) {
        // Reports a match that ended without a turn of ours, for instance by the opponent's last
        // answer. If our own last turn has already reported it, the call does nothing.
        _matchManager->InvokeCompleteMatch(_matchData);
    }
    OfferRematch(shownBefore && !_matchData->isRejected());
}

void GameOverScreen::ShowOutcome() {
    using namespace TranslationKeys::GameOver;
    const bool drawn = _result == Result::Draw;
    // A draw is taken out explicitly, so won and drawn are never both true and each choice below
    // has exactly three outcomes.
    const bool won = CountsAsWon(_result) && !drawn;
    const std::string word = _loc->GetString(drawn ? draw_result : won ? victory_result : defeat_result);

    GetNode().Set("outcome", drawn ? "draw" : won ? "win" : "lose");
    GetNode().Set("word", word);
    _title->Setup(word);
    // A draw lights both auras, a win only the player's and a defeat only the opponent's. The win
    // and lose effects both stay off in a draw, which also leaves TriggerHeadEffects with nothing
    // to play.
    _playerAura->SetActive(won || drawn);
    _opponentAura->SetActive(!won);
    _winEffect->SetActive(won);
    _loseEffect->SetActive(!won && !drawn);
    _gameEvent->Track(GameEvent::SFX::GameResult, EnumName(_result));
}

void GameOverScreen::ShowPlayer(PlayerView& view, const std::shared_ptr<Profile>& player) {
    // A player who is missing from the match leaves the view untouched.
    if (player) {
        view.Init(*player);
        view.SetScore(_matchData->GetTotalWinScore()[player->id]);
    }
}

// The lines come in only after a second, so they are made over the frames before.
void GameOverScreen::ShowRounds() {
    // Stops copies still pending from an earlier setup first; otherwise they could appear among
    // the new lines after the old ones are destroyed.
    _roundPanels.Cancel();
    for (const Handle<GameOverRoundPanel>& line : _roundPanels.Copies()) {
        if (line) {
            line->GetNode().Destroy();
        }
    }
    const int count = static_cast<int>(std::min(_matchData->rounds.size(), maxRoundLines));
    GetNode().Set("roundCount", count);
    // The lambda holds its own pointer to the match, since it runs over later frames and the
    // member may point to another match by then.
    _roundPanels.Start(*_roundLines, count, [match = _matchData, this](GameOverRoundPanel& line, int index) {
        const RoundData& round = *match->rounds.at(static_cast<std::size_t>(index));
        const CategoryPtr category = _database->Get<CategoryDB>()->GetCategoryById(round.categoryId);
        const auto opponent = round.FindOpponent();
        ScoreByPlayer scores = round.GetAnswersScore();
        // A category that is no longer known gives an empty name, and a round without an
        // opponent's turn scores zero for that side.
        line.Setup(index, category ? category->PublicName() : "", scores[LocalPlayerId()],
                   opponent ? scores[opponent->userId] : 0);
        line.PlayInitAnim();
    });
}

void GameOverScreen::OfferRematch(bool offer) {
    _rematch->SetActive(offer);
    // The continue button changes its label with the offer, so the two buttons are always set
    // together.
    _continue->SetKey(offer ? "TimeTrial.time_trial_result_header" : "Common.next");
}

Routine GameOverScreen::TransitionEnter(Param) {
    // Both flags start afresh here, so a screen shown again can be skipped and continued again.
    _animationSkipable = true;
    _isContinuing = false;
    if (!_matchData) {
        co_return;
    }
    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
    // Also undoes the speed left behind by a skip in an earlier showing.
    SetAnimatorSpeed(_result == Result::Draw ? drawAnimatorSpeed : 1);
    _animator->SetTrigger("appear");
    co_await WaitForSeconds(1s);
}

void GameOverScreen::OnTransitionEnter(const Param&) {
    if (!_matchData) {
        // Without a match, the result screen goes on to the menu.
        _uiManager->Show<ResultScreen>();
        Hide();
    }
}

Routine GameOverScreen::TransitionExit(Param) {
    // A second exit in the same showing ends at once instead of triggering the animation and
    // waiting again.
    if (std::exchange(_transitionExited, true)) {
        co_return;
    }
    _animationSkipable = false;
    // The entrance may have run at 1.8 or 10 times the speed; the exit has to run at normal speed
    // to fit the wait below.
    SetAnimatorSpeed(1);
    _animator->SetTrigger("disappear");
    co_await WaitForSeconds(0.7s);
}

void GameOverScreen::SkipAnimation() {
    // Releases in the first half second after setup are ignored, so the tap that led here does not
    // skip the entrance. Lowering the flag makes the skip happen once and tells
    // PlayRoundAppearAnim to hurry.
    if (_animationSkipable && Time::RealtimeSinceStartup() - _startedTime > 0.5s) {
        _animationSkipable = false;
        SetAnimatorSpeed(skipAnimatorSpeed);
    }
}

void GameOverScreen::SetAnimatorSpeed(float speed) {
    // The effects run on animators of their own and must keep pace with the screen's animator.
    for (Animator* animator : {&*_animator, &*_animatorWinEffect, &*_animatorLoseEffect}) {
        animator->SetSpeed(speed);
    }
}

// Only the shown one: the winner's crown throws the confetti, whoever it stands over.
void GameOverScreen::TriggerHeadEffects(std::string_view trigger) {
    if (_winEffect->IsActiveSelf()) {
        _animatorWinEffect->SetTrigger(trigger);
    }
    if (_loseEffect->IsActiveSelf()) {
        _animatorLoseEffect->SetTrigger(trigger);
    }
}

Routine GameOverScreen::PlayRoundAppearAnim() {
    // Makes whatever lines are still pending, so that none is missing from the walk below.
    _roundPanels.Complete();
    // Walks a copy of the list, because a new setup may change the original during the waits. A
    // line destroyed meanwhile leaves an empty handle, which is passed over.
    for (const Handle<GameOverRoundPanel>& line : std::vector(_roundPanels.Copies())) {
        // The flag is read again for each line, so a skip halfway through speeds up the rest. Five
        // lines take half a second normally and five frames after a skip.
        co_await (_animationSkipable ? WaitForSeconds(0.1s) : NextFrame());
        if (line) {
            line->PlayAppearAnim(_animationSkipable ? 1 : 2);
        }
    }
}

void GameOverScreen::OnBack() {
    // The first press goes to the skip, and only with the flag down does back act as a tap on
    // continue.
    if (_animationSkipable) {
        SkipAnimation();
    } else {
        TapToContinue();
    }
}

void GameOverScreen::TapToContinue() {
    // Further taps while the rewards are being paid are dropped, so only one payment runs at a
    // time.
    if (!std::exchange(_isContinuing, true)) {
        StartCoroutine(PayRewards());
    }
}

Routine GameOverScreen::PayRewards() {
    // Worked out from the stored record before it is marked as shown below.
    const auto due = DueGameOverRewards(_result, *_matchManager->GetUserMatch(_matchData->id));
    // Exchanges report in the order in which they were asked for; a failed one shows nothing.
    const auto reports = std::make_shared<std::vector<std::vector<RewardUiData>>>();
    // Each reward lands with the flag that says they were paid, so that a restart that pays one held for the disk
    // does not find them due again.
    std::vector<RecordMark> shown;
    if (!due.empty()) {
        const auto userMatch = _matchManager->GetUserMatch(_matchData->id);
        shown.push_back(RecordMark::Make(GameData::Instance().GetProfileData<UserMatch>(),
                                         [&](UserMatch&) { userMatch->endGameShown = true; }));
    }
    // Both callbacks add exactly one entry, an empty one on failure, so the number of reports
    // tells when all have answered. With two rewards of which one fails, the wait still ends at
    // two. The list is shared because a held exchange may answer after this coroutine has
    // finished.
    for (const GameOverReward& reward : due) {
        _exchangeManager->Process(
            _database->Get<ExchangeBundleConfig>()->GetBunlde(reward.bundleId),
            {this,
             [=, this](const ExchangeOutputData& output) { reports->push_back(ExchangeRewardEntries(output, *_loc)); }},
            {this, [reports] { reports->emplace_back(); }}, {reward.source}, true, WhenUnsaved::Hold, shown);
    }
    // A full disk holds the exchanges until it has room, and pays them then without us: the screen moves on.
    co_await WaitUntil([&] { return reports->size() == due.size() || FailedWrites::Get().IsFull(); });
    // Before the dialog, so that quitting while it shows does not pay again.
    MarkEndGameShown();

    std::vector<RewardUiData> entries;
    // With nothing due, or no exchange reported yet, this stays empty and the dialog is left out.
    for (const auto& report : *reports) {
        entries.insert(entries.end(), report.begin(), report.end());
    }
    if (!entries.empty()) {
        // The exchanges report within the frame of the tap, and their saves fill it: the dialog gets a frame of its
        // own.
        co_await NextFrame();
        co_await _uiManager->Show<RewardDialog>(entries)->SetAnalyticName("RewardDialog")->WaitComplete();
        _gameEvent->Track(GameEvent::UI::Post_Match);
        // The rewards are out of the way now, so a first visit gets the same offer as a later one.
        OfferRematch(!_matchData->isRejected());
    }
    OnRewarded();
}

void GameOverScreen::MarkEndGameShown() {
    // Saves only when the flag really changes. This also covers a match with no reward due, for
    // which no record mark was made.
    if (!std::exchange(_matchManager->GetUserMatch(_matchData->id)->endGameShown, true)) {
        _matchManager->SaveUserMatch();
    }
}

void GameOverScreen::OnRewarded() {
    _gameEvent->Track(GameEvent::UI::EndGame_Shown);
    // The prompt is kept for a finished match that counts as won, and its manager may be absent.
    // Leaving is then handed to the dialog as its callback.
    if (_rateMeManager && _rateMeManager->CanShowRateMe() && _matchData->isOver() && CountsAsWon(_result)) {
        _uiManager->Show<EnjoyDialog>(Callback<>(this, &GameOverScreen::Leave));
        // The prompt may go without calling back, and the button must not stay dead then.
        _isContinuing = false;
    } else {
        Leave();
    }
}

void GameOverScreen::Leave() {
    // Taken out of the member because the callback runs when the result screen hides, after this
    // screen has hidden itself. It must not touch this screen.
    GameEventManager* const events = &*_gameEvent;
    _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = _matchData->id, .isHideAds = true})
        ->AddEventOnHide({events, [events] { events->Track(GameEvent::UI::Hide_Banner_Ads); }});
    Hide();
}

void GameOverScreen::TapRematch() {
    const auto opponent = _matchData->GetOpponentPlayer();
    if (!opponent) {
        return;
    }
    // A match already running with this opponent, in a matching version, is opened instead of
    // starting a second one. Failing that, a known profile is used at once, and only an unknown
    // opponent costs a request.
    if (const MatchPtr running = _matchManager->FindPlayingMatchWithFriendId(opponent->id, true)) {
        OpenMatch(*running);
    } else if (const UserInfoPtr known = _userInfoManager->FindUserInfo(opponent->id)) {
        CreateRematch(*known->profile);
    } else {
        // Hidden during the request, so that a second tap cannot start another.
        OfferRematch(false);
        _uiManager->ShowLoading();
        const auto onFound = [this](const UserInfoPtr& info) {
            _uiManager->HideLoading();
            CreateRematch(*info->profile);
        };
        _userInfoManager->RequestUserInfo(opponent->id, {this, onFound}, {this, [this] { _uiManager->HideLoading(); }});
    }
}

void GameOverScreen::CreateRematch(const Profile& opponent) {
    // On refusal the check has already shown the player a dialog with the reason, so nothing more
    // happens here.
    if (_matchManager->canBeCreateMatch(opponent)) {
        OpenMatch(*_matchManager->CreateMatchWithMineTopic(opponent));
    }
}

void GameOverScreen::OpenMatch(const MatchData& match) {
    _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = match.id});
    Hide();
}

} // namespace plinkary
