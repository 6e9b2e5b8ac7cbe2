/*
 * Reports the player's first-time steps and sessions, and keeps user properties up to date. Game
 * events are looked up in a table of steps, while rounds of the player's first match take their
 * step names from a list by count. The saved first-time data remembers which steps are done, so
 * each is reported once. At a session's start the session is counted first; daily events, the
 * first launch, user properties and Session_Start then follow in that order, all drawing on the
 * same statistics.
 */
#include "analytics/manager/AnalyticManager.h"
#include "analytics/providers/FirebaseAnalytic.h"
#include "analytics/tracking/AnalyticRecords.h"
#include "analytics/tracking/AnalyticTracking.h"
#include "backend/players/UserInfoManager.h"
#include "core/events/GameEvent.h"
#include "core/player/DayCountData.h"
#include "core/player/UserSetting.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {
namespace {

struct Step {
    int eventId;
    // Serves both as the name of the logged event and as the key under which the step is stored as
    // done. Renaming one makes it report again for players who have already passed it.
    const char* step;
    /// What "FTUE_STEP_COMPLETE" names it; none for a step that reports only itself.
    const char* label;
};

// Both logins share one step, so whichever comes first completes it and the other then reports
// nothing. The search stops at the first match, so a second row with the same event would have no
// effect.
constexpr Step steps[] = {
    {GameEvent::Button::Facebook_Login, "FTUE2_GuestorFB", "FTUE GuestorFB"},
    {GameEvent::Button::Guest_Login, "FTUE2_GuestorFB", "FTUE GuestorFB"},
    {GameEvent::Button::Play, "FTUE3_PlayVersus", "FTUE PlayVersus"},
    {GameEvent::UI::Select_Opponent, "FTUE4_Opponent", "FTUE Opponent"},
    {GameEvent::Game::Time_Trial_Answer, "FTUE4b_FirstAnswer", "FTUE First Answer"},
    {GameEvent::Button::Play_Round, "FTUE5_PlayRound", "FTUE Play Round"},
    {GameEvent::UI::Time_Trial_Result_Enter, "FTUE5b_ResultScreen", "FTUE Result Screen"},
    {GameEvent::Game::Answer, "FTUE6_1stAnswer", nullptr},
};

} // namespace

// Invitations are handled ahead of the table because they are reported each time, not just once.
void AnalyticTracking::TrackStep(int eventId, const Param& data) {
    if (eventId == GameEvent::Button::Invite_Friends) {
        OnInviteFriends();
        return;
    }
    const Step* const found = std::ranges::find(steps, eventId, &Step::eventId);
    // The versus button carries a payload; other play buttons do not count.
    if (found == std::end(steps) || (eventId == GameEvent::Button::Play && !data.HasValue())) {
        return;
    }
    // A step with a label sends two events through ReportStep. One without sends only its own,
    // under the same once-only rule.
    if (found->label) {
        ReportStep(found->step, found->label);
    } else if (!FtueData()->CheckStepDone(found->step)) {
        _analytic->LogEvent(found->step);
        FtueData()->AddStep(found->step);
    }
}

// For a guest login this logs "FTUE2_GuestorFB", then "FTUE_STEP_COMPLETE" with "FTUE GuestorFB"
// as the completed step. A later call for the same step returns at once.
void AnalyticTracking::ReportStep(const std::string& step, std::string_view label) {
    if (FtueData()->CheckStepDone(step)) {
        return;
    }
    _analytic->LogEvent(step);
    FtueData()->AddStep(step);
    AnalyticParams params;
    AddBaseSet(params);
    params.insert_or_assign("Friend Invite", false);
    params.insert_or_assign("Step Completed", std::string(label));
    _analytic->LogCustomEvent("FTUE_STEP_COMPLETE", params);
}

// Friend_Invited goes out for every invitation; the two step events accompany only the first.
void AnalyticTracking::OnInviteFriends() {
    constexpr std::string_view step = "FTUE_InviteFriend";
    AnalyticParams params;
    AddBaseSet(params);
    params.insert_or_assign("Friend Invite", true);
    if (!FtueData()->CheckStepDone(step)) {
        _analytic->LogEvent(std::string(step));
        FtueData()->AddStep(std::string(step));
        // The key stays in the map, so the first Friend_Invited also names the completed step,
        // while later ones lack it.
        params.insert_or_assign("Step Completed", std::string("FTUE Invite Friend"));
        _analytic->LogCustomEvent("FTUE_STEP_COMPLETE", params);
    }
    _analytic->LogCustomEvent("Friend_Invited", params);
}

void AnalyticTracking::TrackRoundStep(const MatchData& match) {
    const std::shared_ptr<FTUE_AnalyticData> ftue = FtueData();
    // The first match with an id is remembered, and only its rounds count as steps. A missing and
    // an empty saved id are treated alike.
    if (ftue->firstMatchId.value_or("").empty() && !match.id.empty()) {
        ftue->firstMatchId = match.id;
        ftue->Save();
    }
    if (ftue->firstMatchId != match.id) {
        return;
    }
    // The count before the increment is the index: the first round takes 0,
    // "FTUE7_1stRoundCompleted", and the fifth takes 4. From the sixth on, the index is past the
    // list and the method only counts.
    const int index = ftue->roundCompleted++;
    if (index >= std::ssize(evenRoundCompletetNames)) {
        return;
    }
    const std::string step(evenRoundCompletetNames[index]);
    if (ftue->CheckStepDone(step)) {
        return;
    }
    _analytic->LogEvent(step);
    _analytic->LogCustomEvent("FTUE_STEP_COMPLETE", {{"Current Version", Device::Get().appVersion},
                                                     {"Country Code", Device::Get().countryCode},
                                                     {"Player_Rank", PlayerRank()},
                                                     {"Days_Played", DaysPlayed()},
                                                     {"Step Completed", step},
                                                     {"Friend Invite", false}});
    ftue->AddStep(step);
}

void AnalyticTracking::StartSession() {
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    // Counting the session comes first, because the first-of-the-day check and the totals sent
    // below are read from the same statistics.
    statistics->TrackingSession();
    // Read once, so that the daily events and Session_Start report the same number of coins.
    const int savedCoins = SavedCoins();
    if (statistics->statistic->IsFirstSessionOfTheDay()) {
        ReportDailyEvents(savedCoins);
    }

    const std::shared_ptr<UserSetting> setting = _gameData->GetProfileData<UserSetting>();
    // Zero means that no launch has been stored for this profile. Saving the time makes
    // First_Launch a single event.
    if (setting->firstLaunchTicks == 0) {
        setting->firstLaunchTicks = TimeSystem::Now().Ticks();
        setting->Save();
        _analytic->LogCustomEvent("First_Launch", {{"Platform", std::string("Android")},
                                                   {"Current Version", Device::Get().appVersion},
                                                   {"Country Code", Device::Get().countryCode}});
    }

    const int daysSinceLastLaunch = _gameData->GetProfileData<DayCountData>()->daySinceLastLaunch;
    const std::shared_ptr<GeneralAnalyticData> data = AnalyticData();
    _analytic->SetProperty("days_since_first_launch", daysSinceLastLaunch);
    // The properties are set before Session_Start is logged, so a service that attaches current
    // properties to an event uses this session's values.
    _analytic->SetProperty("ad_remover", ValueText(_inventory->HasItem(ItemId::RemoveAds)));
    _analytic->SetProperty("time_powerup_used", std::to_string(data->GetItemValue(ItemId::ExtraTime)));
    _analytic->SetProperty("answer_powerup_used", std::to_string(data->GetItemValue(ItemId::ExtraAnswer)));
    _analytic->SetProperty("player_rank", _userManager->GetMultiplayerRankedId());
    _analytic->SetProperty("played_round", statistics->statistic->playedRound);

    Statistic& stat = *statistics->statistic;
    AnalyticParams params = {{"Days Since Last Launch", daysSinceLastLaunch},
                             {"Total Sessions", stat.sessionTotal},
                             {"Sessions Today", stat.userDailyTracking.sessionStarted},
                             {"Open from Notification", _openFromNotification}};
    AddBaseSet(params);
    AddCompletedCounts(params);
    params.insert_or_assign("First_Launch", stat.isFirstLaunch);
    // The parameter above took the flag before it is cleared here; the other way round it would be
    // sent as false even on the first launch. The record is saved only if the flag was set.
    if (std::exchange(stat.isFirstLaunch, false)) {
        statistics->Save();
    }
    params.insert_or_assign("Coin_Total", savedCoins);
    _analytic->LogCustomEvent("Session_Start", params);
}

// Sends Player_Rank and Coin_Total, which share most of their values under partly different keys:
// the rank is "Level" in one and "PlayerRank" in the other, and the coins are "Coin_Total" and
// "Value".
void AnalyticTracking::ReportDailyEvents(int savedCoins) {
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    const int daysSinceLastLaunch = _gameData->GetProfileData<DayCountData>()->daySinceLastLaunch;
    const bool iapCompleted = statistics->statistic->userDailyTracking.totalIAPCompleted != 0;
    // Puts the version and country into the event and also sets them as user properties, so both
    // events send the same pair.
    const auto addPlace = [this](AnalyticParams& params) {
        params.insert_or_assign("Current Version", Device::Get().appVersion);
        _analytic->SetProperty("Current Version", Device::Get().appVersion);
        params.insert_or_assign("Country Code", Device::Get().countryCode);
        _analytic->SetProperty("Country Code", Device::Get().countryCode);
    };

    AnalyticParams rank = {{"Level", PlayerRank()},
                           {"Coin_Total", savedCoins},
                           {"Days_Played", DaysPlayed()},
                           {"Ads Watched Total", statistics->GetAllAdsWatched()},
                           {"Days Since Last Launch", daysSinceLastLaunch}};
    addPlace(rank);
    rank.insert_or_assign("IAP completed", iapCompleted);
    _analytic->LogCustomEvent("Player_Rank", rank);

    AnalyticParams coins = {{"Value", savedCoins},
                            {"PlayerRank", PlayerRank()},
                            {"Days Played", DaysPlayed()},
                            {"Ads Watched Total", statistics->GetAllAdsWatched()},
                            {"Days Since Last Launch", daysSinceLastLaunch}};
    addPlace(coins);
    coins.insert_or_assign("IAP completed", iapCompleted);
    _analytic->LogCustomEvent("Coin_Total", coins);
}

// The round has to be recorded first, since the property is computed from the total that the
// record then holds.
void AnalyticTracking::OnRoundStars(const MatchData& match) {
    AnalyticData()->OnRoundEnd(match.id);
    SetStarProperty();
}

// Goes to Firebase through a static call instead of _analytic, so the manager takes no part in
// this property.
void AnalyticTracking::SetStarProperty() {
    FirebaseAnalytic::SetUserPropertyDirectly("star_per_4_rounds_used",
                                              std::to_string(AnalyticData()->GetTotalStarUsed()));
}

} // namespace plinkary
