/*
 * Maintains the saved records behind analytics: first-time steps already reported, item counters,
 * and stars used per recent round. Rounds are held twice, in a list for their order and in a map
 * for their counts, and OnRoundEnd adds to and trims both together.
 */
#include "analytics/tracking/AnalyticRecords.h"

#include "foundation/collections/Lists.h"

#include <fmt/format.h>

namespace plinkary {

void FTUE_AnalyticData::AddStep(const std::string& step) {
    if (!CheckStepDone(step)) {
        trackedSteps.push_back(step);
        Save();
    }
}

bool FTUE_AnalyticData::CheckStepDone(std::string_view step) const {
    return Contains(trackedSteps, step);
}

int GeneralAnalyticData::GetItemValue(const std::string& item) {
    return _gameItems[item];
}

// Repeated rounds of a match get suffixes to keep keys unique: "m", "m_0", "m_1", "m_2". A fifth
// becomes "m_3" and pushes out "m", whose key is then free again and restarts at 0.
void GeneralAnalyticData::OnRoundEnd(const std::string& matchId) {
    std::string key = matchId;
    for (int suffix = 0; Contains(_lastRounds, key); ++suffix) {
        key = fmt::format("{}_{}", matchId, suffix);
    }
    _lastRounds.push_back(key);
    _roundAndStarUsed.insert_or_assign(key, 0);
    while (_lastRounds.size() > NUMB_OF_ROUND_FOR_ANALYTIC) {
        _roundAndStarUsed.erase(_lastRounds.front());
        _lastRounds.erase(_lastRounds.begin());
    }
    Save();
}

void GeneralAnalyticData::AddStarUsed(int amount) {
    if (_lastRounds.empty()) {
        return;
    }
    _roundAndStarUsed[_lastRounds.back()] += amount;
    Save();
}

int GeneralAnalyticData::GetTotalStarUsed() const {
    int total = 0;
    for (const std::string& round : _lastRounds) {
        const auto found = _roundAndStarUsed.find(round);
        total += found == _roundAndStarUsed.end() ? 0 : found->second;
    }
    return total;
}

} // namespace plinkary
