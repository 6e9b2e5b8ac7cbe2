/*
 * Tests the story's rules on the model: how many answers a level needs, what levels, milestones
 * and rerolls pay or cost, and when a changed ladder takes effect. Each test starts from a small
 * config and a blank model, which Initialize() fills with the ladder and the reroll pool. The
 * tests then edit the model directly and call the system, running the routines that may open
 * reward dialogs through RunToEnd(). Payments are repeated, and in two tests the disk refuses
 * writes, to show that a reward is paid once and only if it could be saved.
 */
#include "progression/story/StoryModeSystem.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "engine/storage/FailedWrites.h"
#include "engine/widgets/ParticleBurst.h"
#include "progression/story/StoryModeCompletedScreen.h"
#include "progression/story/StoryModeDataChecker.h"
#include "progression/story/UserStoryModeModel.h"
#include "support/FullDisk.h"
#include "support/game/BootedGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

/// A story of three levels on "Farm animals" (38 answers), with a pool of two, on the booted game.
class StoryModeSystemTest : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // A reference to the table that the story system reads, so the assignment replaces the
        // config for the system too.
        StoryModeConfig& config = Table<StoryModeConfig>();
        config = StoryModeConfig{};
        // The ids matter more than the order: the ladder and the pool below pick from this list by
        // id. "lost" is in neither and names a category that does not exist, and "two" carries an
        // item that is unknown.
        config.Infos = {Level("one", "ID_AN_001", 0.1f, {{"currency", 25}}),
                        Level("two", "ID_AN_001", 0.3f, {{"star", 2}, {"no_such_item", 1}}),
                        Level("three", "ID_AN_001", 1.0f, {}),
                        Level("swapA", "ID_AN_006", 0.2f, {}),
                        Level("swapB", "ID_AN_013", 0.2f, {}),
                        Level("lost", "NO_CATEGORY", 0.5f, {})};
        config.LevelInfoIds = {"one", "two", "three"};
        config.RerollInfoIds = {"swapA", "swapB"};
        config.RerollCost = {"currency", 50};
        // The first number is a count of completed levels: the stars are due after one level, the
        // 7 coins after two.
        config.MileStones = {{1, {{"star", 3}}}, {2, {{"currency", 7}}}};
        // The model is blanked first and filled by Initialize() afterwards. The other way round,
        // the ladder just copied in would be wiped out.
        Record<UserStoryModeModel>() = UserStoryModeModel{};
        Story().Initialize();
    }

    static StoryModeInfo Level(std::string id, std::string category, float share, std::vector<StoryReward> rewards) {
        return {std::move(id), std::move(category), share, std::move(rewards)};
    }

    StoryModeSystem& Story() { return Service<StoryModeSystem>(); }
    UserStoryModeModel& Model() { return Record<UserStoryModeModel>(); }
    IInventory& Items() { return Service<IInventory>(); }

    // Replaces the answers with copies of one word, since completion and progress go by their
    // number alone.
    void FindAnswers(int count) { Model().CurrentLevelAnswers.assign(static_cast<std::size_t>(count), "answer"); }

    /// Runs a routine of the story to its end, closing every reward dialog that it shows.
    void RunToEnd(Routine routine) {
        const RoutineHandle running = Service<UIManager>().StartCoroutine(std::move(routine));
        // The limit of 2000 frames makes a routine that never ends fail the test instead of
        // hanging it.
        for (int frames = 0; running.IsRunning() && frames < 2000; ++frames) {
            if (CanTap("claim")) {
                Tap("claim");
            }
            RunFrames();
        }
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_FALSE(running.IsRunning());
    }
};

TEST_F(StoryModeSystemTest, ANewPlayerGetsTheLadderAndRollsFirst) {
    EXPECT_THAT(Model().LevelInfoIds, ElementsAre("one", "two", "three"));
    EXPECT_THAT(Model().RerollInfoIds, ElementsAre("swapA", "swapB"));
    EXPECT_TRUE(Model().ShouldRollForNewTopic);
    EXPECT_EQ(Model().CurrentLevel(), 1);

    // The index is held between 0 and 3. The upper end is one past the last level: it has no level
    // id and means that the story is finished.
    Model().SetCurrentLevelIndex(-3);
    EXPECT_EQ(Model().CurrentLevelIndex(), 0);
    Model().SetCurrentLevelIndex(8);
    EXPECT_EQ(Model().CurrentLevelIndex(), 3);
    EXPECT_EQ(Model().CurrentLevelInfoId(), "");
    EXPECT_TRUE(Story().IsStoryModeCompleted());
}

TEST_F(StoryModeSystemTest, TheTargetIsAShareOfTheAnswersRoundedDown) {
    // Of 38 answers a share of 0.1 gives 3.8 and so 3, and 0.3 gives 11.4 and so 11. An unknown
    // category and an unknown level both give 0.
    const std::pair<const char*, int> targets[] = {{"one", 3}, {"two", 11}, {"three", 38}, {"lost", 0}, {"none", 0}};
    for (const auto& [level, target] : targets) {
        EXPECT_EQ(Story().GetTotalAnswersRequired(level), target) << level;
    }
    FindAnswers(2);
    EXPECT_FALSE(Story().IsCurrentStoryModeLevelCompleted());
    // Level "one" asks for 3, so 6 answers give 2.0: the progress is not capped at 1.
    FindAnswers(6);
    EXPECT_TRUE(Story().IsCurrentStoryModeLevelCompleted());
    EXPECT_FLOAT_EQ(Story().GetAnswerProgressPercent(), 2.0f);
}

TEST_F(StoryModeSystemTest, ACompletedLevelPaysOnceAndOpensTheNextWithARoll) {
    // Cleared so that finding it set again afterwards proves that completing the level asks for a
    // new roll.
    Model().ShouldRollForNewTopic = false;
    FindAnswers(3);
    const int coins = Items().GetItemQuantity("currency");

    RunToEnd(Story().CollectCurrentStoryReward());
    EXPECT_EQ(Items().GetItemQuantity("currency"), coins + 25);
    EXPECT_EQ(Model().CurrentLevel(), 2);
    EXPECT_TRUE(Model().CurrentLevelAnswers.empty());
    EXPECT_TRUE(Model().ShouldRollForNewTopic);
    EXPECT_EQ(Model().Analytics.LevelCompletedTotal, 1);

    // A second showing of the screen finds a level that is not complete yet.
    RunToEnd(Story().CollectCurrentStoryReward());
    EXPECT_EQ(Items().GetItemQuantity("currency"), coins + 25);
    EXPECT_EQ(Model().CurrentLevel(), 2);
}

TEST_F(StoryModeSystemTest, RewardsLeaveOutUnknownItemsAndFramesHeldFiveTimes) {
    const int stars = Items().GetItemQuantity("star");
    // The returned list holds what was really paid, so the unknown item is missing from it without
    // holding up the stars.
    const auto paid = Story().AddRewardsIntoUserInventory({{"star", 2}, {"no_such_item", 1}});
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0].GetQuantity(), 2);
    EXPECT_EQ(Items().GetItemQuantity("star"), stars + 2);

    // The fifth frame is still paid and the sixth is not: from 4 held the count goes to 5, from 5
    // it stays and the list comes back empty.
    for (const auto& [held, isPaid] : {std::pair{4, true}, {5, false}}) {
        // Cleared before adding, so the count is exact whatever was held before.
        Items().Clear("AvatarFrame_Sky");
        Items().Add("AvatarFrame_Sky", held);
        EXPECT_EQ(Story().AddRewardsIntoUserInventory({{"AvatarFrame_Sky", 1}}).size(), isPaid ? 1U : 0U) << held;
        EXPECT_EQ(Items().GetItemQuantity("AvatarFrame_Sky"), isPaid ? held + 1 : held);
    }
}

TEST_F(StoryModeSystemTest, AMilestoneIsPaidOnceAtItsCount) {
    EXPECT_FALSE(Story().ShouldCollectStoryMilestoneRewards());
    Model().SetCurrentLevelIndex(1);
    ASSERT_TRUE(Story().ShouldCollectStoryMilestoneRewards());
    const int stars = Items().GetItemQuantity("star");

    RunToEnd(Story().CollectStoryMilestoneRewards());
    // The second run finds mark 1 among the collected ones and pays nothing.
    RunToEnd(Story().CollectStoryMilestoneRewards());
    EXPECT_EQ(Items().GetItemQuantity("star"), stars + 3);
    EXPECT_THAT(Model().CollectedMilestoneLevelMarks, ElementsAre(1));

    const StoryModeConfig& config = Table<StoryModeConfig>();
    // The next milestone lies strictly above the given count: after 1 comes 2, and after 2 there
    // is none, which is a null pointer.
    EXPECT_EQ(config.GetNextMilestoneKeyValuePair(1)->TriggerLevel, 2);
    EXPECT_EQ(config.GetNextMilestoneKeyValuePair(2), nullptr);
}

TEST_F(StoryModeSystemTest, ARerollSwapsTheTopicClearsProgressAndPaysOnce) {
    Model().ShouldRollForNewTopic = false;
    FindAnswers(2);
    // Enough for one reroll at 50. The 10 left over are too few for another, which is why
    // IsRerollable() turns false further down.
    Items().Set("currency", 60);
    ASSERT_TRUE(Story().IsRerollable());

    Story().RerollCurrentLevelTopic();
    EXPECT_EQ(Items().GetItemQuantity("currency"), 10);
    EXPECT_TRUE(Model().CurrentLevelAnswers.empty());
    EXPECT_EQ(Model().Analytics.NumOfRerolls, 1);
    EXPECT_NE(Model().CurrentLevelInfoId(), "one");
    // The topic given up goes into the pool in place of the one drawn, so the pool keeps its size.
    EXPECT_EQ(Model().RerollInfoIds.size(), 2U);
    EXPECT_NE(std::ranges::find(Model().RerollInfoIds, "one"), Model().RerollInfoIds.end());

    EXPECT_FALSE(Story().IsRerollable());
    // With an empty pool there is nothing to swap in, so even 500 coins do not help.
    Model().RerollInfoIds.clear();
    Items().Set("currency", 500);
    EXPECT_FALSE(Story().IsRerollable());
    // A level that is still due its roll counts as rerollable even while the pool is empty.
    Model().ShouldRollForNewTopic = true;
    EXPECT_TRUE(Story().IsRerollable());
}

TEST_F(StoryModeSystemTest, OnAFullDiskNothingIsPaidOrRerolledAndEachIsDoneOnceWhenThereIsRoom) {
    Model().ShouldRollForNewTopic = false;
    Items().Set("currency", 60);
    const int stars = Items().GetItemQuantity("star");
    // One level done makes the first milestone due, and 20 answers are more than the 11 that level
    // "two" needs. The reroll, the milestone and the level's reward are thus all possible, and
    // only the disk can stop them.
    Model().SetCurrentLevelIndex(1);
    FindAnswers(20);
    ASSERT_TRUE(Story().IsRerollable());
    {
        // The disk refuses writes for as long as this object lives, hence the inner block.
        const auto fault = FullDiskWithoutJournal();
        Story().RerollCurrentLevelTopic();
        // The values in memory must be the old ones as well. Had the swap or a payment stayed
        // there, a later save would carry it to disk.
        EXPECT_EQ(Model().CurrentLevelInfoId(), "two");
        EXPECT_EQ(Model().CurrentLevelAnswers.size(), 20U);
        RunToEnd(Story().CollectStoryMilestoneRewards());
        RunToEnd(Story().CollectCurrentStoryReward());
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        EXPECT_EQ(Items().GetItemQuantity("currency"), 60);
        EXPECT_EQ(Items().GetItemQuantity("star"), stars);
        EXPECT_EQ(Model().CurrentLevel(), 2);
        EXPECT_TRUE(Model().CollectedMilestoneLevelMarks.empty());
        EXPECT_EQ(Model().Analytics.LevelCompletedTotal, 0);
    }
    // The writes that failed are tried again before the same payments are asked for once more.
    FailedWrites::Get().Retry();
    for (int twice = 0; twice < 2; ++twice) {
        RunToEnd(Story().CollectStoryMilestoneRewards());
    }
    RunToEnd(Story().CollectCurrentStoryReward());
    // Three stars come from the milestone, though it was collected twice, and two from level
    // "two", whose unknown item pays nothing.
    EXPECT_EQ(Items().GetItemQuantity("star"), stars + 3 + 2);
    EXPECT_EQ(Model().CurrentLevel(), 3);
    EXPECT_THAT(Model().CollectedMilestoneLevelMarks, ElementsAre(1));
}

TEST_F(StoryModeSystemTest, TheLevelCompletedScreenCelebratesNoRewardThatTheDiskRefused) {
    Model().ShouldRollForNewTopic = false;
    FindAnswers(20);
    ASSERT_TRUE(Story().IsCurrentStoryModeLevelCompleted());
    // Looks the screen up at each call, because it exists only once the routine has shown it.
    const auto rewardBurst = [] {
        return FindObjectOfType<StoryModeCompletedScreen>()
            ->GetNode()
            .Require("rewardBurst")
            .GetComponent<ParticleBurst>();
    };
    {
        const auto fault = FullDiskWithoutJournal();
        Service<UIManager>().StartCoroutine(Story().ShowStoryModeCompletedScreen());
        // The screen must offer its way out even when the reward was refused, or the player would
        // be stuck on it.
        WaitFor("the way out", [this] { return CanTap("close"); });
        EXPECT_FALSE(rewardBurst()->IsPlaying());
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        EXPECT_TRUE(Story().IsCurrentStoryModeLevelCompleted()) << "the reward is still due";
    }
}

TEST_F(StoryModeSystemTest, AChangedLadderWaitsForTheNextAdvanceUnlessTheStoryIsFinished) {
    // Level "one" is still being played, so Initialize() only notes that the ladder has changed
    // and leaves the old one in place.
    Table<StoryModeConfig>().LevelInfoIds = {"two", "three"};
    Story().Initialize();
    EXPECT_TRUE(Model().ShouldApplyNewConfigLater);
    EXPECT_THAT(Model().LevelInfoIds, ElementsAre("one", "two", "three"));

    Grant first(Items());
    ASSERT_TRUE(Story().AdvanceToNextStoryLevel(first));
    EXPECT_FALSE(Model().ShouldApplyNewConfigLater);
    EXPECT_THAT(Model().LevelInfoIds, ElementsAre("two", "three"));
    // The advance moves the index from 0 to 1 and reads it in the new ladder, where 1 is "three".
    // "two", now at index 0, is passed over.
    EXPECT_EQ(Model().CurrentLevelInfoId(), "three");

    Grant second(Items());
    ASSERT_TRUE(Story().AdvanceToNextStoryLevel(second));
    ASSERT_TRUE(Story().IsStoryModeCompleted());
    Table<StoryModeConfig>().LevelInfoIds = {"two", "three", "one"};
    Story().Initialize();
    // The finished story stood at index 2, past a ladder of two. The longer ladder is taken over
    // at once, and index 2 now names "one", so the story is open again.
    EXPECT_EQ(Model().CurrentLevelInfoId(), "one");
    EXPECT_FALSE(Story().IsStoryModeCompleted());
}

} // namespace
} // namespace plinkary
