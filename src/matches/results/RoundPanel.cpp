/*
 * Fills the page of one round: title, category, players, foot buttons and a middle panel that
 * shows either the answers or the round still to play. Init and Refresh store the match, go
 * through UpdateUI and then work out the answer rows. The middle panel is requested for later, so
 * code that uses it first checks that it is there, and FillPanel runs again on its arrival.
 * BuildAnswers makes the row views in time slices, while PlayAppearAnswerViewAnim brings them in
 * at its own pace and waits for those not yet made.
 */
#include "matches/results/RoundPanel.h"

#include "TranslationKeys/Common.h"
#include "TranslationKeys/result.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "matches/friends/FriendProfileParameter.h"
#include "matches/manager/MatchManager.h"
#include "round/categories/CategoryDB.h"
#include "round/categories/CategoryListParameter.h"
#include "round/config/InGameConfig.h"
#include "ui/ads/IAds.h"
#include "ui/dialogs/StandardInput.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace plinkary {

namespace {

bool HasAnybodyPlayed(const RoundData& round) {
    return std::ranges::any_of(round.players, &RoundPlayerData::played);
}

} // namespace

void RoundPanel::Awake() {
    _actions->onPlay.Connect(this, [this] { onUIPlay.Emit(); });
    _actions->onContinue.Connect(this, [this] { onUIContinue.Emit(); });
    _swapCategory->onClick.Connect(this, &RoundPanel::UIOpenCategoryList);
    _animator->On("PlayAppearAnswerViewAnim", this, [this] {
        // The clip may raise this event again, but only the first one starts the rows. Refresh
        // reads the same flag to know whether they have to be played anew.
        if (!std::exchange(_answerShown, true)) {
            _appearRows = StartCoroutine(PlayAppearAnswerViewAnim());
        }
    });
}

void RoundPanel::Init(int roundIndex, MatchPtr matchData, ScoreByPlayer roundWinScores, bool hideAds) {
    _roundIndex = roundIndex;
    _match = std::move(matchData);
    _roundWinScores = std::move(roundWinScores);
    _hideAds = hideAds;

    GetNode().Set("roundIndex", roundIndex);
    _swapCategory->SetActive(DebugMode::DebugEnable());
    UpdateUI();
    ShowAnswers();
}

void RoundPanel::Refresh(MatchPtr matchData, ScoreByPlayer roundWinScores) {
    _match = std::move(matchData);
    _roundWinScores = std::move(roundWinScores);
    UpdateUI();
    // UpdateUI may have swapped the panel, which clears the root; if the same panel stayed, its
    // old rows have to be removed by hand.
    if (_answersRoot) {
        _answersRoot->DestroyChildren();
    }
    // BuildAnswers takes the number of views as the index of the next row, so the list must be
    // empty for the new rows to start from the first.
    _answerViews.clear();
    ShowAnswers();
    if (_answerShown) {
        // The earlier run may be halfway through the old rows; left going, it would animate the
        // new views alongside the new run.
        _appearRows.Stop();
        _appearRows = StartCoroutine(PlayAppearAnswerViewAnim());
    }
}

void RoundPanel::UpdateUI() {
    _title->SetText(_loc->GetString(TranslationKeys::result::active_round, _roundIndex + 1));
    ShowCategory();
    ShowPlayer(*_localView, _match->GetUserPlayer());
    ShowPlayer(*_opponentView, _match->GetOpponentPlayer());
    _actions->Init(_match, _roundIndex);
    // The panel for a round still to play is the one that carries the banner, so hiding ads
    // selects the answers panel even before the player's turn.
    ShowPanel(Round().DidUserPlayedThisRound() || _hideAds);
    FillPanel();
}

void RoundPanel::ShowPanel(bool withAnswers) {
    // A panel still on its way counts as present, so repeated updates do not restart its making.
    if ((_panel || _comingPanel.IsPending()) && _panelWithAnswers == withAnswers) {
        return;
    }
    // Without this, a panel of the other kind asked for earlier could still arrive and be taken as
    // the current one.
    _comingPanel.Cancel();
    if (_panel) {
        _panel->Destroy();
        _panel = {};
        _answersRoot = {};
        _answerViews.clear();
    }
    _panelWithAnswers = withAnswers;
    _comingPanel = Templates::Get().InstantiateLater(withAnswers ? "RoundAnswersPanel" : "RoundToPlayPanel", *_middle,
                                                     {this, [this, withAnswers](Node& panel) {
                                                          TakePanel(panel, withAnswers);
                                                          // The FillPanel call in UpdateUI returns early while
                                                          // the panel is pending, so the content is filled in
                                                          // here.
                                                          FillPanel();
                                                      }});
}

void RoundPanel::TakePanel(Node& panel, bool withAnswers) {
    _panel = &panel;
    if (!withAnswers) {
        panel.Require("floatBanner").GetOrAddComponent<FloatBannerSlot>().enablePlacement =
            _ads && !_ads->IsRemovedAd();
        return;
    }
    _localTotalScore = &panel.Require("localTotalScore").GetOrAddComponent<Label>();
    _opponentTotalScore = &panel.Require("opponentTotalScore").GetOrAddComponent<Label>();
    _answersRoot = &panel.Require("answerRows");
    _noAnswers = &panel.Require("noAnswers").GetOrAddComponent<Label>();
    auto& reveal = panel.Require("revealAnswers").GetOrAddComponent<RevealAnswerButton>();
    // Round() is read at the tap, so listeners get the round of the latest match handed to
    // Refresh.
    reveal.onReveal.Connect(this, [this] { onUIRevealAnswer.Emit(Round()); });
    reveal.Init(_match->id, _roundIndex);
    panel.Require("suggest").GetOrAddComponent<Button>().onClick.Connect(this, &RoundPanel::UISuggest);
}

void RoundPanel::FillPanel() {
    if (!_panel) {
        return;
    }
    if (_panelWithAnswers) {
        ShowRoundTotals();
        _noAnswers->SetActive(_rows.empty());
        return;
    }
    const auto categories = _database->Get<CategoryDB>();
    const CategoryPtr category = categories->GetCategoryById(Round().categoryId);
    // The default icon stands in both for an unknown category and for one without an icon.
    _panel->Require("categoryIcon")
        .GetOrAddComponent<Image>()
        .SetSource(category && !category->icon.empty() ? category->icon : categories->defaultCategoryIcon);
    _panel->Set("canPlay", EnablePlay());
}

void RoundPanel::ShowCategory() {
    const auto categories = _database->Get<CategoryDB>();
    // The opponent's game may know a category that this one has yet to download.
    const CategoryPtr category = categories->GetCategoryById(Round().categoryId);
    _roundName->SetText(category ? category->PublicName() : "");
}

void RoundPanel::ShowPlayer(PlayerView& view, const std::shared_ptr<Profile>& player) {
    if (!player) {
        // With no player, the view keeps what it showed before.
        return;
    }
    view.Init(*player);
    view.SetScore(_roundWinScores[player->id]);
    const FriendProfileParameter parameter{player->id, ActionChallenge::AutoHide};
    view.OnTapProfile = {this, [this, parameter] { _uiManager->PushScreen<FriendProfileScreen>(parameter); }};
}

void RoundPanel::ShowRoundTotals() {
    const auto local = Round().FindPlayer();
    const auto opponent = Round().FindOpponent();
    if (local && HasAnybodyPlayed(Round())) {
        _localTotalScore->SetText(std::to_string(local->getScore()));
        // The opponent's score stays hidden until the round is over: with 120 points for the local
        // player and the opponent still to play, the labels read "120" and "-".
        _opponentTotalScore->SetText(opponent && Round().isOver() ? std::to_string(opponent->getScore()) : "-");
    }
}

void RoundPanel::ShowAnswers() {
    _rows = BuildAnswerRows(Round(), *_database->Get<InGameConfig>(), *_loc);
    // FillPanel may already have set this label from the previous rows, so it is set again from
    // the new ones.
    if (_panelWithAnswers && _noAnswers) {
        _noAnswers->SetActive(_rows.empty());
    }
}

// Returns true once every row has its view; on false, call again later. The deadline is checked
// after each row, so a call always makes progress: with 2 of 5 rows made and the deadline already
// past, it makes the third and returns false.
bool RoundPanel::BuildAnswers(std::chrono::steady_clock::time_point deadline) {
    if (!_answersRoot) {
        // Rows come only with a played round, whose panel is on its way.
        return _rows.empty();
    }
    while (_answerViews.size() < _rows.size()) {
        AnswerPair& view = Instantiate<AnswerPair>(*_answersRoot);
        view.Init(_rows[_answerViews.size()]);
        _answerViews.emplace_back(&view);
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
    }
    return _answerViews.size() == _rows.size();
}

Routine RoundPanel::PlayAppearAnswerViewAnim() {
    for (std::size_t shown = 0; shown < _rows.size(); ++shown) {
        co_await WaitForSeconds(0.1s);
        // The animation can outrun BuildAnswers, so it waits here for the view; row index 2
        // appears after 0.3 seconds at the earliest.
        co_await WaitUntil([this, shown] { return shown < _answerViews.size(); });
        if (const Handle<AnswerPair>& view = _answerViews[shown]) {
            view->PlayAppearAnim();
        }
    }
}

void RoundPanel::UISuggest() {
    _gameEvent->Track(GameEvent::Game::Try_Disputing, Round().categoryId);
    _uiManager->Show<StandardInputDialog>(
        StandardInput{.header = _loc->GetString(TranslationKeys::result::suggest_answer_label),
                      .placeHolder = _loc->GetString(TranslationKeys::result::answer_placeholder),
                      .textAccept = _loc->GetString(TranslationKeys::Common::ok),
                      .textReject = _loc->GetString(TranslationKeys::Common::cancel),
                      .onAccept = [](const std::string& text) { Log::Error("User suggest: {}", text); }});
}

void RoundPanel::UIOpenCategoryList() {
    CategoryListParameter parameter{
        .categoryDb = _database->Get<CategoryDB>(),
        .defaultCategory = Round().categoryId,
        .onSelectCategory = {this, [this](const CategoryPtr& category) { SwapCategory(category->id); }},
        .enableTopicFilter = false,
        .enableLetterFilter = false};
    // Once somebody has played, the list is narrowed to the current category, and SwapCategory
    // ignores a pick of that one, so a played round keeps its category.
    if (HasAnybodyPlayed(Round())) {
        parameter.categories = {Round().categoryId};
    }
    _uiManager->Show(CategoryListParameter::screenName, parameter);
}

void RoundPanel::SwapCategory(const std::string& categoryId) {
    if (categoryId != Round().categoryId) {
        Round().categoryId = categoryId;
        _matchManager->SaveUserMatch();
        // The name, the icon and the rating buttons all depend on the category, so the whole page
        // is updated.
        UpdateUI();
    }
}

} // namespace plinkary
