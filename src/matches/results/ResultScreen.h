#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/SwipeArea.h"
#include "matches/play/MatchScreens.h"
#include "matches/results/RoundPanel.h"
#include "ui/screens/BaseScreen.h"

#include <optional>

namespace plinkary {

class IExchangeManager;

/// The hub of one match: a page for each round, from which the player takes a turn, resigns or leaves for the menu.
class ResultScreen final : public BaseScreen {
public:
    using Parameter = ResultScreenParameter;

    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    void OnTransitionEnter(const Param& param) override;
    Routine TransitionExit(Param param) override;
    Routine EnterPlacementOnceFilledIn();
    void OnBack() override { UIBack(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ProcessFirstRoundReward();
    void InitUI();
    void TakeMatch(MatchPtr match);
    void FollowMatch();
    void MoveToStartRound();
    RoundPanel& BuildPage(int index);
    void BuildPageLater(int index);
    RoundPanel& SetUpPage(int index, RoundPanel& page);
    std::optional<int> NextPageToBuild() const;
    Routine BuildPages();
    void MoveBy(int addIndex, bool immediately);
    /// Turns to a page that is made or on its way.
    void TurnTo(int target, bool immediately);
    void SaveShownPageSoon();
    void SetPagesInteractable(bool interactable);
    void PlayPagesAnim(std::string_view trigger);
    int PageCount() const { return static_cast<int>(_pageTotals.size()); }
    void PlaySFX(bool isEnter);

    void UIBack();
    void UIContinue();
    void UIPlay();
    void UIRevealAnswer(const RoundData& round);
    void OnTapResign();
    void Resign();

    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<MatchManager> _matchManager{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IAds> _ads{this};

    Child<Animator> _animator{this, "screenAnimator"};
    Child<Node> _roundPanelRoot{this, "pages"};
    Child<SwipeArea> _swipes{this, "pages"};
    Child<Button> _back{this, "back"};
    Child<Button> _previous{this, "previousRound"};
    Child<Button> _next{this, "nextRound"};
    Child<Button> _resign{this, "resign"};

    Parameter _parameter;
    /// Null for a match that is not stored.
    MatchPtr _matchData;
    /// A page is made when it first comes into view, or over later frames: each takes a frame's time or more to make.
    std::vector<Handle<RoundPanel>> _roundPanels;
    LaterCopy _comingPage;
    int _comingIndex = -1;
    /// The match's win points up to and including each page's round.
    std::vector<ScoreByPlayer> _pageTotals;
    int _currentRound = 0;
    bool _pagesInteractable = true;
    /// The clip that the pages play, for those made after it started.
    std::string _pagesAnim;
    Tween _move;
    RoutineHandle _buildPages;
    /// Saving the page in view encodes every match, so it waits two frames after the opening or the page turn, which
    /// have the most to make; a pause or the end saves it at once.
    bool _shownPageUnsaved = false;
    RoutineHandle _enterPlacement;
    bool _placementEntered = false;
    bool _transitionFinish = false;
    bool _willShowBannerAfterClose = false;
};

} // namespace plinkary
