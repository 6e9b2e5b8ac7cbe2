#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "matches/results/AnswerPair.h"
#include "matches/results/PlayerView.h"
#include "matches/results/RevealAnswerButton.h"
#include "matches/results/RoundActions.h"
#include "ui/ads/FloatBannerSlot.h"

#include <chrono>

namespace plinkary {

class LocalizationSystem;
class UIManager;

/// One page of the result screen: a round's category, the score so far and both players' answers.
class RoundPanel final : public Component {
public:
    /// `roundWinScores` are the match's up to and including this round.
    void Init(int roundIndex, MatchPtr matchData, ScoreByPlayer roundWinScores, bool hideAds);
    /// Shows a newer copy of the match in place; its rows come again through `BuildAnswers`.
    void Refresh(MatchPtr matchData, ScoreByPlayer roundWinScores);

    bool EnablePlay() const { return _actions->EnablePlay(); }
    /// Its middle, which comes after it, is there.
    bool IsFilledIn() const { return static_cast<bool>(_panel); }
    RoundData& Round() const { return *_match->rounds.at(static_cast<std::size_t>(_roundIndex)); }

    void SetInteractable(bool interactable) { _canvasGroup->SetInteractable(interactable); }
    void PlayAppearAnim() { _animator->SetTrigger("appear"); }
    void PlayDisappearAnim() { _animator->SetTrigger("disappear"); }

    /// Adds rows of answers until `deadline`, at least one while any is left. True once all are there.
    bool BuildAnswers(std::chrono::steady_clock::time_point deadline);

    Signal<const RoundData&> onUIRevealAnswer;
    Signal<> onUIPlay;
    Signal<> onUIContinue;

private:
    void Awake() override;

    void UpdateUI();
    void ShowPanel(bool withAnswers);
    void TakePanel(Node& panel, bool withAnswers);
    void FillPanel();
    void ShowCategory();
    void ShowPlayer(PlayerView& view, const std::shared_ptr<Profile>& player);
    void ShowRoundTotals();
    void ShowAnswers();
    Routine PlayAppearAnswerViewAnim();

    void UISuggest();
    void UIOpenCategoryList();
    void SwapCategory(const std::string& categoryId);

    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<LocalizationSystem> _loc{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IAds> _ads{this};

    Child<CanvasGroup> _canvasGroup{this, "."};
    Child<Animator> _animator{this, "pageAnimator"};
    Child<Label> _title{this, "roundTitle"};
    Child<Label> _roundName{this, "roundName"};
    Child<Button> _swapCategory{this, "swapCategory"};
    Child<PlayerView> _localView{this, "localPlayer"};
    Child<PlayerView> _opponentView{this, "opponentPlayer"};
    Child<RoundActions> _actions{this, "roundActions"};
    Child<Node> _middle{this, "middle"};

    MatchPtr _match;
    int _roundIndex = 0;
    ScoreByPlayer _roundWinScores;
    bool _hideAds = false;
    /// The middle of the page, made over the frames' spare time: the totals and answers once the local player has
    /// played the round, else the call to play it. Its parts are bound once it is there.
    LaterCopy _comingPanel;
    bool _panelWithAnswers = false;
    Handle<Node> _panel;
    Handle<Label> _localTotalScore;
    Handle<Label> _opponentTotalScore;
    Handle<Node> _answersRoot;
    Handle<Label> _noAnswers;
    /// Built a few a frame, as a long round's rows would hold up a frame.
    std::vector<AnswerRow> _rows;
    std::vector<Handle<AnswerPair>> _answerViews;
    bool _answerShown = false;
    RoutineHandle _appearRows;
};

} // namespace plinkary
