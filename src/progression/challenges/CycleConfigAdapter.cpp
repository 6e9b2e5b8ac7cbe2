/*
 * Places the configured cycles on the player's calendar. Initialize first settles an anchor date
 * for each cycle in the user data and saves if one changed, then derives from each anchor the
 * single event that is current on that day. The results are kept as a list, which the two getters
 * filter by date. The getters compute nothing new, so a later date moves on to a cycle's next
 * event only after Initialize has run again.
 */
#include "progression/challenges/CycleConfigAdapter.h"

#include "foundation/Log.h"
#include "progression/challenges/ChallengeEventUserData.h"

#include <algorithm>
#include <cmath>

namespace plinkary {
namespace {

int DaysBetween(DateTime from, DateTime to) {
    // Both sides are cut to midnight, so the time of day doesn't count; the result is negative
    // when `to` is the earlier day.
    return static_cast<int>(std::floor((to.Date() - from.Date()).TotalDays()));
}

// The anchor is the day before the first event, as GenerateEventConfigs adds one day to it. A
// delay of 0 anchors on yesterday and starts today; a delay of 3 anchors two days ahead and starts
// in three.
ChallengeCycleData NewAnchor(const ChallengeCycle& cycle, DateTime today) {
    return {.cycleId = cycle.cycleId,
            .AnchorDate = today.Date().AddDays(cycle.startDelayDay - 1),
            .saveDelayStart = cycle.startDelayDay};
}

} // namespace

void CycleConfigAdapter::Initialize(ChallengeEventUserData& userData, std::shared_ptr<const ChallengeEvents> config,
                                    DateTime today) {
    Log::Info("CycleConfigAdapter intialize");
    _config = std::move(config);
    _eventConfigs.clear();
    // GenerateEventConfigs dereferences _config, so without a table the work ends here, with the
    // old events already cleared and the anchors untouched.
    if (!_config) {
        return;
    }
    auto& anchors = userData.CycleData.cycles;
    bool changed = false;
    for (const ChallengeCycle& cycle : _config->challengeCycles) {
        const auto stored = std::ranges::find(anchors, cycle.cycleId, &ChallengeCycleData::cycleId);
        if (stored == anchors.end()) {
            anchors.push_back(NewAnchor(cycle, today));
            // Once as many days as the stored delay have passed since the anchor, a new delay in
            // the table no longer moves the player's dates.
            changed = true;
        } else if (DaysBetween(stored->AnchorDate, today) < stored->saveDelayStart &&
                   stored->saveDelayStart != cycle.startDelayDay) {
            anchors.erase(stored);
            anchors.push_back(NewAnchor(cycle, today));
            changed = true;
        }
    }
    if (changed) {
        userData.Save();
    }
    _eventConfigs = GenerateEventConfigs(userData, today);
}

int CycleConfigAdapter::GetCycleBeginDays(int cycleIndex, const ChallengeCycle& cycle) {
    if (cycleIndex <= 0) {
        return 0;
    }
    return cycle.startDelayDay + cycle.activeDay + cycle.restDay + (cycleIndex - 1) * cycle.TotalCycleDays();
}

std::vector<ChallengeEventConfig> CycleConfigAdapter::GenerateEventConfigs(const ChallengeEventUserData& userData,
                                                                           DateTime today) const {
    std::vector<ChallengeEventConfig> events;
    for (const ChallengeCycleData& anchor : userData.CycleData.cycles) {
        const ChallengeCycle* const cycle = _config->GetChallengeCycle(anchor.cycleId);
        // An anchor whose cycle has left the table is skipped but kept, so the cycle resumes its
        // old dates if it comes back.
        if (!cycle || cycle->challenges.empty()) {
            continue;
        }
        // The total is the divisor below, so it must be positive.
        if (cycle->TotalCycleDays() <= 0 || cycle->activeDay <= 0) {
            Log::Error("The challenge cycle {} has no days", cycle->cycleId);
            continue;
        }
        const int daysFromAnchor = DaysBetween(anchor.AnchorDate, today);
        if (daysFromAnchor < 0) {
            continue;
        }
        // Adding the announcement days switches to the next block early enough to announce it.
        // With 4, 7 and 3 days, day 9 gives 13 / 14, block 0, and day 10 gives 14 / 14, block 1.
        const int index = static_cast<int>(
            std::floor(static_cast<double>(daysFromAnchor + cycle->announcementDay) / cycle->TotalCycleDays()));
        if (index < 0) {
            continue;
        }
        const ChallengeEventTemplate& source =
            cycle->challenges[static_cast<std::size_t>(index) % cycle->challenges.size()];
        if (source.TotalProgress() <= 0) {
            Log::Error("An event of the challenge cycle {} has no objectives", cycle->cycleId);
            continue;
        }
        // Block 0 has no announcement; its wait is already in the anchor.
        const int announcement = index > 0 ? cycle->announcementDay : 0;
        const DateTime start = anchor.AnchorDate.Date().AddDays(GetCycleBeginDays(index, *cycle) + announcement + 1);
        const DateTime end = start.AddDays(cycle->activeDay);

        ChallengeEventConfig event = CreateConfigFromTemplate(source);
        event.StartingDate = ChallengeEventConfig::FormatDate(start);
        event.EndDate = ChallengeEventConfig::FormatDate(end);
        event.NotifyBefore = announcement;
        // The dates make each turn of the same template an event of its own, and a moved anchor
        // changes the id too.
        event.id = cycle->cycleId + "_" + event.StartingDate + "_" + event.EndDate;
        // Takes the index before wrapping, so a lone template with three letters goes through them
        // turn by turn and starts over at index 3.
        event.SpecificLetter = source.GetSpecialLetter(index);
        events.push_back(std::move(event));
    }
    return events;
}

ChallengeEventConfig CycleConfigAdapter::CreateConfigFromTemplate(const ChallengeEventTemplate& source) {
    // Copies just the objectives and their rewards; the dates, id and letter are left for the
    // caller to fill.
    ChallengeEventConfig event{static_cast<const ChallengeObjectives&>(source)};
    event.Type = source.Type;
    return event;
}

std::vector<ChallengeEventConfig> CycleConfigAdapter::GetAvailableEventConfigs(DateTime today) const {
    std::vector<ChallengeEventConfig> available;
    std::ranges::copy_if(_eventConfigs, std::back_inserter(available),
                         [today](const ChallengeEventConfig& event) { return event.IsAvailable(today); });
    return available;
}

std::vector<ChallengeEventConfig> CycleConfigAdapter::GetAnnouncementEventConfigs(DateTime today) const {
    std::vector<ChallengeEventConfig> announced;
    std::ranges::copy_if(_eventConfigs, std::back_inserter(announced),
                         [today](const ChallengeEventConfig& event) { return event.NeedNotify(today); });
    return announced;
}

} // namespace plinkary
