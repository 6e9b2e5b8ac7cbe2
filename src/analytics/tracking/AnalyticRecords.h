#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/collections/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace plinkary {

/// The first-time steps that analytics has reported, so that each is reported once per player.
class FTUE_AnalyticData final : public IProfileData {
public:
    PV_RECORD(FTUE_AnalyticData, (IProfileData), trackedSteps, roundCompleted, firstMatchId)

    /// Saves when the step is new.
    void AddStep(const std::string& step);
    bool CheckStepDone(std::string_view step) const;

    /// In the order reported.
    std::vector<std::string> trackedSteps;
    /// Rounds completed in the player's first match. Written with the record's next save.
    int roundCompleted = 0;
    std::optional<std::string> firstMatchId;
};

/// Power-up use counters, and the stars used in the latest rounds.
class GeneralAnalyticData final : public IProfileData {
public:
    PV_RECORD(GeneralAnalyticData, (IProfileData), (_gameItems, "_gameItems"), (_roundAndStarUsed, "_roundAndStarUsed"),
              (_lastRounds, "_lastRounds"))

    static constexpr std::size_t NUMB_OF_ROUND_FOR_ANALYTIC = 4;

    /// Creates the counter at 0.
    int GetItemValue(const std::string& item);
    /// The caller saves.
    void SetItemValue(const std::string& item, int value) { _gameItems[item] = value; }

    /// Keeps a new round of that match, dropping the oldest beyond four. Saves.
    void OnRoundEnd(const std::string& matchId);
    /// Adds to the newest round, if one is kept. Saves.
    void AddStarUsed(int amount);
    int GetTotalStarUsed() const;

private:
    OrderedMap<std::string, int> _gameItems;
    OrderedMap<std::string, int> _roundAndStarUsed;
    /// Oldest first.
    std::vector<std::string> _lastRounds;
};

} // namespace plinkary
