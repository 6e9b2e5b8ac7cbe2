#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

/// What the analytics report about the story.
struct StoryModeAnalytics {
    PV_RECORD(StoryModeAnalytics, (), IsFirstTimePlaying, CurrentLevelIndex, NumOfRerolls,
              (TimeSinceLevelStarted, "TimeSinceLevelStarted", AsTicks), LevelCompletedTotal, LevelCompletedToday,
              (DailyTrackingTime, "DailyTrackingTime", AsTicks))

    bool DidUserReroll() const { return NumOfRerolls > 0; }

    bool IsFirstTimePlaying = true;
    /// The level whose start was last counted.
    int CurrentLevelIndex = -1;
    /// Paid rerolls since that start.
    int NumOfRerolls = 0;
    /// By `TimeSystem::Now()`.
    DateTime TimeSinceLevelStarted = DateTime::MinValue();
    int LevelCompletedTotal = 0;
    int LevelCompletedToday = 0;
    /// The day that `LevelCompletedToday` counts.
    DateTime DailyTrackingTime = DateTime::MinValue();
};

/// The player's place in the story. The ladder and the pool are the player's own copies, which rerolls change.
class UserStoryModeModel final : public IProfileData {
public:
    PV_RECORD(UserStoryModeModel, (IProfileData), Analytics, LevelInfoIds, RerollInfoIds,
              (_currentLevelIndex, "_currentLevelIndex"), CurrentConfigLevelInfoIdsClone,
              CurrentConfigRerollInfoIdsClone, CurrentLevelAnswers, ShouldApplyNewConfigLater, ShouldRollForNewTopic,
              CollectedMilestoneLevelMarks)

    /// Also the number of completed levels; the ladder's length once the story is finished.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Clamped to the ladder.
    void SetCurrentLevelIndex(int index);
    /// As the player counts, from 1.
    int CurrentLevel() const { return _currentLevelIndex + 1; }
    int CurrentCompletedLevel() const { return _currentLevelIndex; }
    /// Empty, and logged, when the story is finished.
    std::string CurrentLevelInfoId() const;
    void SetCurrentLevelInfoId(const std::string& id);
    bool IsUserPlaying() const { return !CurrentLevelAnswers.empty(); }

    StoryModeAnalytics Analytics;
    std::vector<std::string> LevelInfoIds;
    std::vector<std::string> RerollInfoIds;
    std::vector<std::string> CurrentConfigLevelInfoIdsClone;
    std::vector<std::string> CurrentConfigRerollInfoIdsClone;
    /// The level's distinct valid answers, as typed.
    std::vector<std::string> CurrentLevelAnswers;
    /// The table's ladder or pool has changed, and the player's copies wait for it.
    bool ShouldApplyNewConfigLater = false;
    /// The level's topic is hidden until the free roll.
    bool ShouldRollForNewTopic = false;
    /// The completed-level counts whose milestones have been paid.
    std::vector<int> CollectedMilestoneLevelMarks;

private:
    int _currentLevelIndex = 0;
};

} // namespace plinkary
