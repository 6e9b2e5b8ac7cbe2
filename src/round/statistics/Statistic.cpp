/*
 * Keeps the win, loss and draw figures, two capped lists of time trials and the counters of the
 * current UTC day. `RecordMatch` feeds both lists, which give up different entries when full: one
 * the lowest-ranked score, the other the oldest run. The daily counters are raised through
 * `Today`, which swaps in a fresh set when the date has changed.
 */
#include "round/statistics/Statistic.h"

#include "foundation/math/Saturating.h"
#include "foundation/time/DeviceClock.h"

#include <algorithm>

namespace plinkary {
namespace {

std::vector<TimeTrialMatchRecord> HighestScoreFirst(std::vector<TimeTrialMatchRecord> records) {
    std::ranges::stable_sort(records, std::greater(), &TimeTrialMatchRecord::Score);
    return records;
}

} // namespace

int Statistic::GetTotalMatch() const {
    return SaturatingAdd(SaturatingAdd(wins, losses), draws);
}

float Statistic::GetWinRatio() const {
    const int total = GetTotalMatch();
    // 3 wins, 5 losses and 2 draws give (3 + 1) / 10 = 0.4.
    return total == 0 ? 0 : static_cast<float>((wins + 0.5 * draws) / total);
}

bool Statistic::RecordMatch(const TimeTrialMatchRecord& record) {
    if (record.Score == 0) {
        return false;
    }
    AddToBestList(record);
    AddToDailyList(record);
    return true;
}

void Statistic::AddToBestList(const TimeTrialMatchRecord& record) {
    if (leaderboardTimeTrial.size() < TIME_TRIAL_LEADERBOARD_MAX) {
        leaderboardTimeTrial.push_back(record);
    } else if (record.Score > leaderboardTimeTrial.back().Score) {
        leaderboardTimeTrial.back() = record;
    }
    // The shorter time wins a tie. Sorting after each entry keeps the lowest-ranked record at the
    // back, where the next call looks for the one to replace.
    std::ranges::stable_sort(leaderboardTimeTrial, [](const auto& a, const auto& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.PlayedTime < b.PlayedTime;
    });
}

void Statistic::AddToDailyList(const TimeTrialMatchRecord& record) {
    if (dailyBestScore.size() >= TIME_TRIAL_LEADERBOARD_MAX) {
        std::ranges::stable_sort(dailyBestScore, std::greater(), &TimeTrialMatchRecord::TimePlayedAt);
        dailyBestScore.pop_back();
    }
    dailyBestScore.push_back(record);
}

std::vector<TimeTrialMatchRecord> Statistic::GetLeaderboardTimeTrial() const {
    return HighestScoreFirst(leaderboardTimeTrial);
}

std::vector<TimeTrialMatchRecord> Statistic::GetDailyBest() {
    const DateTime dayAgo = DeviceClock::UtcNow() - 24h;
    // A run exactly 24 hours old goes too. This erases from the stored list, so the method cannot
    // be const.
    std::erase_if(dailyBestScore, [&](const TimeTrialMatchRecord& record) { return record.TimePlayedAt <= dayAgo; });
    return HighestScoreFirst(dailyBestScore);
}

void Statistic::ResetUserDailyTracking() {
    // The fields not named here return to their default of 0.
    userDailyTracking = {.dateTracking = DeviceClock::UtcNow()};
}

UserDailyTracking& Statistic::Today() {
    // Any difference counts, so a device clock set back to an earlier date also starts a new day.
    if (userDailyTracking.dateTracking.Date() != DeviceClock::UtcNow().Date()) {
        ResetUserDailyTracking();
    }
    return userDailyTracking;
}

} // namespace plinkary
