#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/ProgressBar.h"
#include "progression/tournament/TournamentActiveView.h"
#include "ui/pages/Page.h"
#include "ui/pages/TournamentPages.h"

namespace plinkary {

/// Says when an announced tournament opens.
class TournamentAnnouncementView final : public Component {
public:
    void Initialize(const std::string& tournamentId);
    void SetupView();

private:
    Inject<TournamentSystem> _tournamentSystem{this};
    Child<Label> _timeAnnouncement{this, "timeAnnouncement"};

    std::string _tournamentId;
};

/// Stands in for the active view once every tier is won and paid. Its content is all layout.
class TournamentCompletedView final : public Component {
public:
    void Initialize(const std::string& tournamentId) { _tournamentId = tournamentId; }

private:
    std::string _tournamentId;
};

/// Matches won across the tiers, with each tier's prize along the way.
class TournamentProgressBar final : public Component {
public:
    void Initialize(const std::string& tournamentId);
    void UpdateProgressBar();
    void UpdateActiveReward();
    int CurrentProgress() const { return _currentProgress; }
    void SetCurrentProgress(int value);

private:
    void PlayAnimationProgressBar();

    Inject<TournamentSystem> _tournamentSystem{this};
    Inject<PVGameDatabase> _database{this};
    Child<ProgressBar> _progressSlider{this, "progressSlider"};
    ChildList<Image> _rewardIcons{this, "tierIcon"};

    std::string _tournamentId;
    int _currentProgress = 0;
    Tween _move;
};

/// The page of one tournament: its name, prize and progress, and the view that fits its state.
class TournamentsScreen final : public Page, public ITournamentPage {
public:
    void Initialize(const TournamentModel& tournament);

    bool IsContainMatchId(const std::string& matchId) const override;
    bool IsCurrentActiveTournamentPage() const override;
    void CheckTournamentCompleted();
    const std::string& TournamentId() const { return _tournamentId; }

private:
    void Awake() override;

    Inject<TournamentSystem> _tournamentSystem{this};
    Child<TournamentCompletedView> _completedView{this, "completedView"};
    Child<TournamentActiveView> _activeView{this, "activeView"};
    Child<TournamentAnnouncementView> _announcementView{this, "announcementView"};
    Child<TournamentProgressBar> _progressBar{this, "progressBar"};
    Child<Label> _headerName{this, "headerName"};
    Child<Label> _description{this, "description"};
    Child<Image> _frameReward{this, "frameReward"};

    std::string _tournamentId;
};

/// One page for each of the player's tournaments, after bringing them in line with the schedule. Several can be open at
/// once, so each tab says which one it leads to.
std::vector<PlannedPage> TournamentPages();

} // namespace plinkary
