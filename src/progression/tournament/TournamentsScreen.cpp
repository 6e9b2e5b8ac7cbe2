/*
 * Plans the tournament pages and decides what each one shows. TournamentPages first refreshes the
 * models, then plans a page for each model it keeps, and that page's Initialize reads schedule and
 * progress by tournament id to pick the announcement, active or completed view. The progress bar
 * recomputes itself from the saved record when a match is completed or a tier is reset. Collecting
 * a prize can swap the active view for the completed one without setting up the page again.
 */
#include "progression/tournament/TournamentsScreen.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "foundation/text/Strings.h"
#include "progression/tournament/ConfiguredText.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentSystem.h"
#include "progression/tournament/TournamentTimeText.h"

namespace plinkary {
namespace {

/// The bar counts three matches to a tier, whatever the tournament says.
constexpr int matchesPerTierOnBar = 3;
// Counted in matches, not tiers: nine is three tiers at matchesPerTierOnBar each. It is both the
// cap on the bar's value and the divisor for its fill.
constexpr int totalTier = 9;

// The first reward, in config order, whose goods carry the Frame tag. Rewards without known goods
// are passed over. Null when no reward is a frame, and the page then leaves its frame picture as
// it was.
const GameItem* FramePrize(const PVGameDatabase& database, const Tournament& tournament) {
    for (const TournamentTierReward& entry : tournament.rewards) {
        if (const auto item = database.Get<VirtualGoods>()->Get(entry.rewardId);
            item && item->HasTag(ItemTagCode::Frame)) {
            return item.get();
        }
    }
    return nullptr;
}

} // namespace

void TournamentAnnouncementView::Initialize(const std::string& tournamentId) {
    _tournamentId = tournamentId;
    SetupView();
}

// The text is a snapshot of the time remaining at the call, so it moves on only when this runs
// again. An id that the config lacks gives a blank label.
void TournamentAnnouncementView::SetupView() {
    const Tournament* const tournament = _tournamentSystem->Config().Get(_tournamentId);
    _timeAnnouncement->SetText(
        tournament ? TournamentTimeText::StartsIn(tournament->time.GetAnnouncementTimeRemaining()) : "");
}

void TournamentProgressBar::Initialize(const std::string& tournamentId) {
    _tournamentId = tournamentId;
    UpdateProgressBar();
    // Initialize may run again on the same bar. Dropping the earlier connection first keeps it to
    // one redraw for each completed match.
    _tournamentSystem->OnTournamentMatchCompleted.Disconnect(this);
    _tournamentSystem->OnTournamentMatchCompleted.Connect(
        this, [this](const std::string&, const std::string&) { UpdateProgressBar(); });
}

// Outside the active phase, or without a config or model, the bar keeps its last value. The prize
// icons are still refreshed.
void TournamentProgressBar::UpdateProgressBar() {
    const Tournament* const tournament = _tournamentSystem->Config().Get(_tournamentId);
    const TournamentModel* const model = _tournamentSystem->Record()->GetAvailableTournament(_tournamentId);
    if (tournament && model && tournament->IsTournamentActive() && tournament->IsTournamentAvailable()) {
        // Two wins in tier index 1 give 2 + 3 * 1 = 5 of 9. A third win gives 6, and after
        // collection tier index 2 with no wins gives 0 + 6, so the bar does not jump when the tier
        // changes.
        const TournamentTierModel* const tier = model->GetCurrentTierModel();
        const int won = tier ? static_cast<int>(tier->winMatchIds.size()) : 0;
        // A collected last tier stays current, so its wins are already on the bar.
        SetCurrentProgress(std::min(totalTier, won + matchesPerTierOnBar * model->currentTier));
    }
    UpdateActiveReward();
}

// A value above zero glides into place, while zero is set at once.
void TournamentProgressBar::SetCurrentProgress(int value) {
    _currentProgress = value;
    GetNode().Set("progress", value);
    if (value != 0) {
        PlayAnimationProgressBar();
    } else {
        // A tween still running would go on writing its own values over the zero.
        _move.Kill();
        _progressSlider->SetValue(0);
    }
}

// Starts from where the slider stands now, so a change in mid-move carries on from there instead
// of jumping back.
void TournamentProgressBar::PlayAnimationProgressBar() {
    _move.Kill();
    // The cast matters: integer division would give 0 for each value below 9. A progress of 5
    // gives about 0.56.
    const float target = static_cast<float>(_currentProgress) / totalTier;
    _move = Tween::Value(this, _progressSlider->GetValue(), target, 1s,
                         [this](float value) { _progressSlider->SetValue(value); });
}

// Pairs the icons with the tiers by position and stops at the shorter of the two lists.
void TournamentProgressBar::UpdateActiveReward() {
    const Tournament* const tournament = _tournamentSystem->Config().Get(_tournamentId);
    const TournamentModel* const model = _tournamentSystem->Record()->GetAvailableTournament(_tournamentId);
    if (!tournament || !model) {
        return;
    }
    const std::string themeFrame = GetNode().Get<std::string>("themeFrameIcon");
    for (std::size_t tier = 0; tier < model->tierModels.size() && tier < _rewardIcons.size(); ++tier) {
        const std::string& id = tournament->rewards[tier].rewardId;
        const auto item = _database->Get<VirtualGoods>()->Get(id);
        // A frame is recognised by the text of its id here, not by its tag as in FramePrize, and
        // takes the picture that the node's theme names. Other goods use their small image, and an
        // unknown id clears the icon.
        _rewardIcons[tier]->SetSource(id.find("AvatarFrame") != std::string::npos ? themeFrame
                                      : item                                      ? item->SmallImage()
                                                                                  : "");
    }
}

void TournamentsScreen::Awake() {
    _activeView->OnCollectPrizeEvent.Connect(this, &TournamentsScreen::CheckTournamentCompleted);
    _activeView->OnResetTierEvent.Connect(this, [this] { _progressBar->UpdateProgressBar(); });
}

// Takes only the id from the model and looks up the rest afresh, so progress made since the page
// was planned still shows.
void TournamentsScreen::Initialize(const TournamentModel& tournament) {
    _tournamentId = tournament.id;
    const Tournament* const config = _tournamentSystem->Config().Get(_tournamentId);
    _headerName->SetText(config ? ToUpper(ConfiguredText(*_localizationSystem, config->name)) : "");
    _description->SetText(config ? ConfiguredText(*_localizationSystem, config->menuDescription) : "");

    // Available but not yet active means announced. This takes precedence over the completed state
    // in the choices below.
    const bool announced = config && config->IsTournamentAvailable() && !config->IsTournamentActive();
    const bool completed = _tournamentSystem->CheckTournamentCompleted(_tournamentId);
    const bool collected = _tournamentSystem->HaveReceivedTournamentRewards(_tournamentId);
    Log::Info("Tournament {} - is Announcement {}", _tournamentId, announced);
    _announcementView->SetActive(announced);
    _completedView->SetActive(!announced && completed && collected);
    // Winning each tier is not enough to leave the active view. With completed true and collected
    // false it stays up, because the last prize has still to be collected there.
    _activeView->SetActive(!announced && !(completed && collected));
    GetNode().Set("phase", announced ? "announced" : completed && collected ? "completed" : "active");
    if (announced) {
        _announcementView->Initialize(_tournamentId);
    } else if (completed && collected) {
        _completedView->Initialize(_tournamentId);
    } else {
        _activeView->Initialize(_tournamentId);
    }
    // The bar is set up in each phase, so its icons show the prizes even before the tournament
    // opens.
    _progressBar->Initialize(_tournamentId);
    if (const GameItem* const frame = config ? FramePrize(*_gameDatabase, *config) : nullptr) {
        _frameReward->SetSource(frame->image);
    }
}

// Looks through each tier of the tournament, not just the current one. False when the player has
// no model for this page.
bool TournamentsScreen::IsContainMatchId(const std::string& matchId) const {
    const TournamentModel* const model = _tournamentSystem->Record()->GetAvailableTournament(_tournamentId);
    return model && model->Contains(matchId);
}

bool TournamentsScreen::IsCurrentActiveTournamentPage() const {
    const Tournament* const active = _tournamentSystem->Config().GetCurrentActiveTournament();
    return active && active->id == _tournamentId;
}

// Runs after each prize collected in the active view. While a tier is still unwon or unpaid,
// nothing changes and the active view stays up.
void TournamentsScreen::CheckTournamentCompleted() {
    if (_tournamentSystem->CheckTournamentCompleted(_tournamentId) &&
        _tournamentSystem->HaveReceivedTournamentRewards(_tournamentId)) {
        _activeView->SetActive(false);
        _completedView->SetActive(true);
        GetNode().Set("phase", "completed");
        _completedView->Initialize(_tournamentId);
    }
}

// Gives no pages when either system is not registered in the container.
std::vector<PlannedPage> TournamentPages() {
    TournamentSystem* const system = Container::Global().TryResolve<TournamentSystem>();
    const auto* const localization = Container::Global().TryResolve<LocalizationSystem>();
    if (!system || !localization) {
        return {};
    }
    // Must come before the loop, since it changes the list that the loop walks.
    system->UpdateUserTournamentModel();
    std::vector<PlannedPage> pages;
    for (const TournamentModel& model : system->GetAvailableTournamentModel()) {
        // A model whose config is gone still gets a page, with a blank title. Only a known
        // tournament that is not available is skipped.
        const Tournament* const config = system->Config().Get(model.id);
        // Kept from a later cycle while the clock is set back.
        if (config && !config->IsTournamentAvailable()) {
            continue;
        }
        // The lambda holds its own copy of the model, so it does not depend on the system's list
        // when the page is set up.
        pages.push_back(PlanPage<TournamentsScreen>(config ? ConfiguredText(*localization, config->name) : "",
                                                    [model](TournamentsScreen& page) { page.Initialize(model); }));
    }
    return pages;
}

} // namespace plinkary
