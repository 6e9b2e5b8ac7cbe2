/*
 * Shows the story screen for a cached match that is no story level, and checks that the screen
 * closes and the round's end is reported once.
 */
#include "core/state/MemCached.h"
#include "support/game/RoundScreenTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using StoryRoundTest = RoundScreenTest;

TEST_F(StoryRoundTest, TheStoryScreenEndsARoundThatIsNotAStoryLevelAtOnce) {
    MemCached::Set(MatchData::CacheKey, match);
    controller->PrepareData();
    Service<UIManager>().Show("Game.StoryModeCoreGameUI", Handle<CoreGameController>(controller.get()));
    WaitForEnd();
    ExpectNoUi("Game.StoryModeCoreGameUI");
    EXPECT_EQ(timesEnded, 1);
}

} // namespace
} // namespace plinkary
