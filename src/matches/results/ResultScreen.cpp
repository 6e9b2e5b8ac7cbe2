#include "matches/results/ResultScreen.h"

#include "TranslationKeys/Common.h"
#include "TranslationKeys/MatchScreens.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "matches/manager/MatchManager.h"
#include "matches/results/ExchangeRewardEntries.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"
#include "round/screen/reveal/RevelationDialog.h"
#include "round/statistics/UserStatistic.h"
#include "ui/ads/IAds.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace plinkary {

class OpponentSelectionScreen;
class RewardDialog;
class SectionHolder;

namespace {

constexpr char adPlacement[] = "match_result";
constexpr Seconds moveTime = 0.5s;
/// The part of a frame that the rows of answers may take.
constexpr auto answersPerFrame = std::chrono::milliseconds(1);
/// How long the page in view may take to come in the frames' spare time before it is made at once.
constexpr int pageFrames = 4;

void PutLocalPlayerFirst(MatchData& match) {
    for (const RoundPtr& round : match.rounds) {
        std::ranges::stable_partition(round->players, [](const auto& turn) { return turn->userId == LocalPlayerId(); });
    }
}

} // namespace

void ResultScreen::Awake() {
    _back->onClick.Connect(this, &ResultScreen::UIBack);
    _previous->onClick.Connect(this, [this] { MoveBy(-1, false); });
    _next->onClick.Connect(this, [this] { MoveBy(1, false); });
    _swipes->onSwipe.Connect(this, [this](SwipeDirection direction) {
        if (direction == SwipeDirection::Left || direction == SwipeDirection::Right) {
            MoveBy(direction == SwipeDirection::Left ? 1 : -1, false);
        }
    });
    _resign->onClick.Connect(this, &ResultScreen::OnTapResign);
}

void ResultScreen::Start() {
    _matchManager->onFetchSuccess.Connect(this, &ResultScreen::FollowMatch);
}

void ResultScreen::OnSetup(const Param& param) {
    _parameter = param.ValueOr(Parameter{});
    _matchData = _matchManager->FindMatch(_parameter.matchId);
    _gameEvent->Track(GameEvent::BGM::MenuEnter);
    InitUI();
    if (_matchData) {
        ProcessFirstRoundReward();
    }
    _uiManager->Hide<SectionHolder>();
    _uiManager->Hide<OpponentSelectionScreen>();
}

void ResultScreen::ProcessFirstRoundReward() {
    const auto record = _gameData->GetProfileData<UserStatistic>();
    const auto& rounds = _matchData->rounds;
    if (record->statistic->hasPlayFirstMatch || rounds.empty() || !rounds.front()->DidUserPlayedThisRound()) {
        return;
    }
    const auto showReward = [this](const ExchangeOutputData& output) {
        if (const auto entries = ExchangeRewardEntries(output, *_loc); !entries.empty()) {
            _uiManager->Show<RewardDialog>(entries.front())->SetAnalyticName("RewardDialog");
        }
    };
    const auto played =
        RecordMark::Make(record, [](UserStatistic& statistic) { statistic.statistic->hasPlayFirstMatch = true; });
    _exchangeManager->Process(_database->Get<ExchangeBundleConfig>()->GetBunlde("first_round_played_bundle"),
                              {this, showReward},
                              [](int, const std::string& message) { Log::Error("Exchange error : {}", message); },
                              {"first_round_played"}, true, WhenUnsaved::Hold, {played});
}

void ResultScreen::InitUI() {
    _buildPages.Stop();
    _comingPage.Cancel();
    _comingIndex = -1;
    _roundPanelRoot->DestroyChildren();
    _roundPanels.clear();
    _pageTotals.clear();
    _pagesAnim.clear();
    _currentRound = 0;
    if (!_matchData) {
        return;
    }
    TakeMatch(_matchData);
    if (PageCount() > 0) {
        MoveToStartRound();
        _buildPages = StartCoroutine(BuildPages());
    }
}

void ResultScreen::TakeMatch(MatchPtr match) {
    _matchData = std::move(match);
    MemCached::Set(MatchData::CacheKey, _matchData);
    PutLocalPlayerFirst(*_matchData);

    _pageTotals.clear();
    ScoreByPlayer totals;
    for (const RoundPtr& round : _matchData->rounds) {
        for (const auto& [playerId, points] : round->GetWinScore()) {
            totals[playerId] += points;
        }
        _pageTotals.push_back(totals);
        if (_matchData->IsTournamentMatch) {
            break;
        }
    }
    _roundPanels.resize(_pageTotals.size());
    GetNode().Set("pageCount", PageCount());
    _resign->SetActive(!_matchData->isOver());
}

// A fetch or a bot's turn replaces the stored match: the pages follow it where they stand, as the menu does.
void ResultScreen::FollowMatch() {
    const MatchPtr latest = _matchManager->FindMatch(_parameter.matchId);
    if (!latest || latest == _matchData || !_matchData || PageCount() == 0) {
        return;
    }
    TakeMatch(latest);
    for (int index = 0; index < PageCount(); ++index) {
        if (const Handle<RoundPanel>& page = _roundPanels[static_cast<std::size_t>(index)]) {
            page->Refresh(_matchData, _pageTotals[static_cast<std::size_t>(index)]);
        }
    }
    _buildPages.Stop();
    _buildPages = StartCoroutine(BuildPages());
}

RoundPanel& ResultScreen::BuildPage(int index) {
    if (_comingIndex == index) {
        _comingIndex = -1;
        _comingPage.Complete();
    }
    if (const Handle<RoundPanel>& slot = _roundPanels.at(static_cast<std::size_t>(index))) {
        return *slot;
    }
    return SetUpPage(index, Instantiate<RoundPanel>(*_roundPanelRoot));
}

void ResultScreen::BuildPageLater(int index) {
    // A restart of the making (a fetch) or a turn while the opening's page comes asks again for the page on its way.
    if (_comingIndex == index && _comingPage.IsPending()) {
        return;
    }
    _comingIndex = index;
    _comingPage = InstantiateLater<RoundPanel>(
        *_roundPanelRoot, {this, [this, index](RoundPanel& page) {
                               // A copy of a page asked for earlier may land after a newer one was asked for.
                               if (_comingIndex == index) {
                                   _comingIndex = -1;
                               }
                               if (index < PageCount() && !_roundPanels[static_cast<std::size_t>(index)]) {
                                   SetUpPage(index, page);
                               } else {
                                   page.GetNode().Destroy();
                               }
                           }});
}

RoundPanel& ResultScreen::SetUpPage(int index, RoundPanel& page) {
    Handle<RoundPanel>& slot = _roundPanels.at(static_cast<std::size_t>(index));
    page.Init(index, _matchData, _pageTotals[static_cast<std::size_t>(index)], _parameter.isHideAds);
    page.onUIContinue.Connect(this, &ResultScreen::UIContinue);
    page.onUIRevealAnswer.Connect(this, &ResultScreen::UIRevealAnswer);
    page.onUIPlay.Connect(this, &ResultScreen::UIPlay);
    page.SetInteractable(_pagesInteractable);
    if (_pagesAnim == "appear") {
        page.PlayAppearAnim();
    } else if (_pagesAnim == "disappear") {
        page.PlayDisappearAnim();
    }
    slot = &page;
    return page;
}

// The nearest to the page in view, the later one first, as the player more often pages on.
std::optional<int> ResultScreen::NextPageToBuild() const {
    for (int distance = 1; distance < PageCount(); ++distance) {
        for (const int page : {_currentRound + distance, _currentRound - distance}) {
            if (page >= 0 && page < PageCount() && !_roundPanels[static_cast<std::size_t>(page)]) {
                return page;
            }
        }
    }
    return std::nullopt;
}

// The page in view and its middle, then the page after it, then the rows of the page in view, then one more page a
// frame, then the other pages' rows.
Routine ResultScreen::BuildPages() {
    for (;;) {
        co_await NextFrame();
        if (!_roundPanels.at(static_cast<std::size_t>(_currentRound))) {
            // Made at once only when it has not come within a few frames, and not beside another screen: a reward's
            // dialog comes over the result in the frame after it, and the two together made a match's longest frame.
            int waited = 0;
            co_await WaitUntilEndOfFrame([this, &waited] {
                return _roundPanels.at(static_cast<std::size_t>(_currentRound)) ||
                       (++waited >= pageFrames && !_uiManager->MadeUIThisFrame());
            });
        }
        BuildPage(_currentRound);
        const Handle<RoundPanel> current = _roundPanels.at(static_cast<std::size_t>(_currentRound));
        // The player soon pages on, and that page, made at once in the tap, doubled the tap's frame. It waits for the
        // middle of the page in view, since Qt makes the newest copy first, and its rows wait for it, as one of them
        // and the page's setup in one frame made a long one.
        const int next = _currentRound + 1;
        const bool nextFirst = next < PageCount() && !_roundPanels[static_cast<std::size_t>(next)];
        if (nextFirst && current && !current->IsFilledIn()) {
            continue;
        }
        const auto deadline = std::chrono::steady_clock::now() + answersPerFrame;
        if (!nextFirst && current && !current->BuildAnswers(deadline)) {
            continue;
        }
        if (const auto page = nextFirst ? std::optional(next) : NextPageToBuild()) {
            BuildPageLater(*page);
            co_await WaitUntil([this] { return !_comingPage.IsPending(); });
            // One that failed is made at once, which reports why.
            BuildPage(*page);
            continue;
        }
        bool done = true;
        for (const Handle<RoundPanel>& page : _roundPanels) {
            if (page && !page->BuildAnswers(deadline)) {
                done = false;
                break;
            }
        }
        if (done) {
            co_return;
        }
    }
}

void ResultScreen::MoveToStartRound() {
    const auto shown = _matchManager->GetUserMatch(_matchData->id);
    const int roundCount = static_cast<int>(_matchData->rounds.size());
    if (shown->lastNumberOfRound < roundCount) {
        if (const auto opponent = _matchData->LastRound()->FindOpponent(); opponent && opponent->played) {
            shown->lastRoundIndex = roundCount - 1;
        }
        shown->lastNumberOfRound = roundCount;
    }
    // The page comes hurried in the frames' spare time, and at the latest a few frames later in one that makes no other
    // screen (`BuildPages`): made with the screen, or forced in the next frame, it doubled a frame, while the screen's
    // entrance waits for it anyway.
    const int target = std::clamp(shown->lastRoundIndex, 0, PageCount() - 1);
    TurnTo(target, true);
    BuildPageLater(target);
    _comingPage.Hurry();
}

void ResultScreen::MoveBy(int addIndex, bool immediately) {
    const int target = _currentRound + addIndex;
    if (target < 0 || target >= PageCount()) {
        return;
    }
    BuildPage(target);
    TurnTo(target, immediately);
}

void ResultScreen::TurnTo(int target, bool immediately) {
    _currentRound = target;
    GetNode().Set("currentRound", target);
    _move.Kill();
    SetPagesInteractable(immediately);
    if (immediately) {
        _roundPanelRoot->Set("page", target);
    } else {
        _move = Tween::Property(this, _roundPanelRoot, "page", static_cast<float>(target), moveTime)
                    .SetEase(Ease::OutCubic)
                    .OnComplete([this] { SetPagesInteractable(true); });
    }
    _matchManager->GetUserMatch(_matchData->id)->lastRoundIndex = target;
    SaveShownPageSoon();
}

void ResultScreen::SaveShownPageSoon() {
    if (!std::exchange(_shownPageUnsaved, true)) {
        StartCoroutine([this]() -> Routine {
            // A tap comes between two frames and counts in the next one, so the save waits for the one after that.
            co_await NextFrame();
            co_await NextFrame();
            if (std::exchange(_shownPageUnsaved, false)) {
                _matchManager->SaveUserMatch();
            }
        });
    }
}

void ResultScreen::OnDestroy() {
    if (std::exchange(_shownPageUnsaved, false)) {
        _matchManager->SaveUserMatch();
    }
}

// A phone may end a paused game unasked.
void ResultScreen::OnApplicationPause(bool paused) {
    if (paused && std::exchange(_shownPageUnsaved, false)) {
        _matchManager->SaveUserMatch();
    }
}

void ResultScreen::SetPagesInteractable(bool interactable) {
    _pagesInteractable = interactable;
    for (const Handle<RoundPanel>& page : _roundPanels) {
        if (page) {
            page->SetInteractable(interactable);
        }
    }
}

void ResultScreen::PlayPagesAnim(std::string_view trigger) {
    _pagesAnim = trigger;
    for (const Handle<RoundPanel>& page : _roundPanels) {
        if (page && trigger == "appear") {
            page->PlayAppearAnim();
        } else if (page) {
            page->PlayDisappearAnim();
        }
    }
}

void ResultScreen::UIBack() {
    if (std::exchange(_transitionFinish, false)) {
        UIManager* const ui = &*_uiManager;
        Hide()->AddEventOnHide({ui, [ui] { ui->Show<SectionHolder>(); }});
    }
}

void ResultScreen::UIContinue() {
    if (const int pagesLeft = PageCount() - 1 - _currentRound; pagesLeft > 0 && !_matchData->isOver()) {
        MoveBy(pagesLeft, false);
    } else {
        UIBack();
    }
}

void ResultScreen::UIPlay() {
    // A fetch may have replaced the match since the pages were built, or ended it.
    const MatchPtr match = _matchManager->FindMatch(_matchData->id);
    if (!match || match->isOver()) {
        UIBack();
        return;
    }
    if (!_matchManager->IsMatchAccepted(match->id)) {
        _matchManager->AcceptMatch(match->id);
    }
    if (match->IsTournamentMatch) {
        _parameter.onMatchAcceptedCallback();
    }
    MemCached::Set(MatchData::CacheKey, match);
    _willShowBannerAfterClose = false;
    _uiManager->LoadScene("CoreGame");
}

void ResultScreen::UIRevealAnswer(const RoundData& round) {
    if (const CategoryPtr category = _database->Get<CategoryDB>()->GetCategoryById(round.categoryId)) {
        Push<RevelationDialog>(RevelationUIData{.category = category});
    }
}

void ResultScreen::OnTapResign() {
    const MatchPtr match = _matchManager->FindPlayingMatch(_parameter.matchId, true);
    if (!match || match->isOver()) {
        return;
    }
    auto question = StandardConfirm::MakeYesNo({}, _loc->GetString(TranslationKeys::MatchScreens::resign_question),
                                               {this, &ResultScreen::Resign});
    question.SetTextAccept(_loc->GetString(TranslationKeys::Common::yes));
    question.SetTextReject(_loc->GetString(TranslationKeys::Common::no));
    _uiManager->Show<StandardConfirmDialog>(question);
}

void ResultScreen::Resign() {
    _matchManager->ResignMatch(_parameter.matchId);
    _uiManager->Show<GameOverScreen>(_parameter.matchId);
    // The game-over screen opens a result screen of its own.
    _willShowBannerAfterClose = false;
    Hide();
}

Routine ResultScreen::TransitionEnter(Param) {
    _transitionFinish = false;
    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
    _willShowBannerAfterClose = true;
    // Its sound and the pages' entrance depend on the page in view, which comes a frame after the screen; till then it
    // stands where its entrance starts, not at the full opacity that the manager gives it.
    _animator->ShowFirstFrame("appear");
    co_await WaitUntil([this] { return PageCount() == 0 || _roundPanels.at(static_cast<std::size_t>(_currentRound)); });
    PlaySFX(true);
    _animator->SetTrigger("appear");
    PlayPagesAnim("appear");
    co_await NextFrame();
    _enterPlacement = StartCoroutine(EnterPlacementOnceFilledIn());
    _transitionFinish = true;
}

// A page's banner slot comes with its middle, a few frames after the page, and hears only of a placement entered once
// it has started.
Routine ResultScreen::EnterPlacementOnceFilledIn() {
    co_await WaitUntil([this] {
        return PageCount() == 0 || !_roundPanels.at(static_cast<std::size_t>(_currentRound)) ||
               _roundPanels.at(static_cast<std::size_t>(_currentRound))->IsFilledIn();
    });
    co_await NextFrame();
    if (_ads) {
        _ads->EnterBannerPlacement(adPlacement);
        _placementEntered = true;
    }
}

void ResultScreen::OnTransitionEnter(const Param&) {
    if (PageCount() == 0) {
        UIBack();
    }
}

Routine ResultScreen::TransitionExit(Param) {
    _transitionFinish = false;
    _enterPlacement.Stop();
    PlaySFX(false);
    _animator->SetTrigger("disappear");
    PlayPagesAnim("disappear");
    co_await WaitForSeconds(0.7s);
    if (_ads && std::exchange(_placementEntered, false)) {
        _ads->ExitBannerPlacement(adPlacement);
    }
    if (_willShowBannerAfterClose) {
        _gameEvent->Track(GameEvent::UI::Show_Banner_Ads);
    }
}

void ResultScreen::PlaySFX(bool isEnter) {
    if (PageCount() == 0) {
        return;
    }
    const RoundPanel& page = BuildPage(_currentRound);
    const char code = page.EnablePlay() ? 'A' : page.Round().isOver() ? 'C' : 'B';
    _gameEvent->Track(GameEvent::SFX::RoundSummary, fmt::format("{}_{}", isEnter ? "Enter" : "Exit", code));
}

} // namespace plinkary
