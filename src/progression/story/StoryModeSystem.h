#pragma once

#include "core/exchange/Reward.h"
#include "core/inventory/IInventory.h"
#include "core/jobs/Job.h"
#include "engine/routines/Routine.h"
#include "progression/story/StoryModeConfig.h"

namespace plinkary {

class BrainCloudSystem;
class Category;
class CategoryDB;
class GameData;
class GameEventManager;
class Grant;
class LocalizationSystem;
class PVGameDatabase;
class UIManager;
class UserStoryModeModel;

/// Hands the story's match to its round scene.
struct StoryModeKey {
    static constexpr char StoryMatch[] = "MatchData";
};

/// The one service behind the story: the current level and its target, rolls and rerolls, rewards and the advance.
/// It keeps nothing itself; every call reads `UserStoryModeModel` anew.
class StoryModeSystem final : public Object {
public:
    StoryModeSystem();

    void Initialize();

    // Queries. An empty id means the current level.

    std::shared_ptr<const StoryModeInfo> GetStoryModeInfo(const std::string& id = {}) const;
    std::shared_ptr<Category> GetCategoryByStoryModeId(const std::string& id = {}) const;
    int GetTotalAnswersRequired(const std::string& id = {}) const;
    bool IsCurrentStoryModeLevelCompleted() const;
    /// Not capped at 1.
    float GetAnswerProgressPercent() const;
    bool IsStoryModeCompleted() const;
    /// Empty when the level has no reward.
    std::string GetLevelRewardSprite(const std::string& id = {}) const;
    /// The free roll, or enough to pay for a reroll from a pool that has something to give.
    bool IsRerollable() const;
    bool ShouldCollectStoryMilestoneRewards() const;

    // Actions.

    void StartStoryModeMatch();
    /// Swaps the level's topic for one of the pool and pays. Callers ask `IsRerollable` first.
    void DoReroll();
    void RerollCurrentLevelTopic();
    void CheckResetDataIfNeeded();
    /// Adds them, unsaved. Unknown items and frames held five times are left out.
    std::vector<Reward> AddRewardsIntoUserInventory(const std::vector<StoryReward>& rewards);
    /// Completes the level, in the same save as what the grant pays; the next one opens with a roll. False when the
    /// disk refused it, and nothing has moved.
    [[nodiscard]] bool AdvanceToNextStoryLevel(Grant& grant);

    // Routines to wait on.

    /// Pays the level, advances, and shows what was paid.
    Routine CollectCurrentStoryReward();
    Routine CollectStoryMilestoneRewards();
    Routine ShowStoryModeReward(std::vector<Reward> addedRewards);
    /// The level-completed screen, then the experience award.
    Routine ShowStoryModeCompletedScreen();

    std::shared_ptr<StoryModeConfig> storyModeConfig() const;
    std::shared_ptr<UserStoryModeModel> userStoryModeModel() const;

private:
    void ResetDailyAnalytics();

    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<BrainCloudSystem> _bcSystem{this};

    InventoryUpdateSource rerollStoryModeSource;
};

/// Makes the story's service and binds it.
class InitStoryModeSystemJob final : public Job {
    void Execute() override;
};

} // namespace plinkary
