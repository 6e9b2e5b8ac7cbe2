#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "progression/timetrial/TimeTrialStatistic.h"
#include "ui/pages/Page.h"

namespace plinkary {

class MatchManager;
class UIManager;

/// The time trial's page of the menu: a new run, the leaderboard, and the player's best runs of all time and of the
/// last 24 hours.
class TimeTrialScreen final : public Page {
public:
    Routine TransitionEnter() override;

    void OnNewGame();
    void OnTapLeaderBoard();

private:
    void Awake() override;
    void ShowStatistics();
    void ShowEmptyState();

    Inject<UIManager> _uiManager{this};
    Inject<MatchManager> _matchManager{this};

    Child<Animator> _animator{this, "animator"};
    Child<Button> _play{this, "playTimeTrial"};
    Child<Button> _leaderboard{this, "timeTrialLeaderboard"};
    Child<Node> _noMatchPanel{this, "noTimeTrial"};
    Child<TimeTrialStatistic> _matchStatisticPanel{this, "bestScores"};
    Child<TimeTrialStatistic> _dailyBestScorePanel{this, "dailyBest"};

    bool _isStarting = false;
};

/// Starts a time trial on a new one-player match.
void StartTimeTrial(MatchManager& matches, UIManager& ui);

} // namespace plinkary
