/*
 * Checks the rules that the player's records keep about rank, login, display names, played
 * categories and play days. Most tests change a record, call Reload() and fetch it again through
 * Record<T>(), so a rule must hold for what was saved and not just for the object in memory. The
 * fixture sets up a small rank table before each of its tests, and the play day tests move the
 * cloud clock by hand.
 */
#include "core/config/DatabaseSchema.h"
#include "core/config/PVGameDatabase.h"
#include "core/player/DayCountData.h"
#include "core/player/RankThresholds.h"
#include "core/player/UserCategory.h"
#include "core/player/UserDayPlayInfo.h"
#include "core/player/UserProfile.h"
#include "core/state/Locator.h"
#include "core/time/TimeSystem.h"
#include "support/game/SavedGameTest.h"

#include <algorithm>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class PlayerRecordsTest : public SavedGameTest {
protected:
    PlayerRecordsTest() {
        static const DatabaseSchema schema{.tables = {BuiltIn<RankThresholds>("ranks")}, .postProcessors = {}};
        const auto ranks = std::make_shared<RankThresholds>();
        // The index is the rank: rank 2 starts at 100 experience and rank 3, the highest, at 250.
        ranks->totalXpRequired = {0, 0, 100, 250};
        const auto database = std::make_shared<PVGameDatabase>(schema);
        database->Set(ranks);
        Locator<PVGameDatabase>::Set(database);
    }
};

TEST_F(PlayerRecordsTest, ExperienceRaisesTheRankUpToTheHighest) {
    UserExperience experience;
    experience.AddExperience(120);
    EXPECT_THAT(experience, FieldsAre(2, 120));
    // A negative amount counts by its size: 120 and 200 make 320, which is past 250 and so rank 3.
    // At the highest rank the next 50 add nothing.
    experience.AddExperience(-200);
    EXPECT_THAT(experience, FieldsAre(3, 320));
    experience.AddExperience(50);
    EXPECT_THAT(experience, FieldsAre(3, 320));
}

TEST_F(PlayerRecordsTest, ExperienceOutsideItsRankIsPutBack) {
    // Stored and expected values. Experience outside its rank goes to the rank's start, so 300 at
    // rank 2 becomes 100, while 250, the upper bound, is still accepted. Rank 0 becomes 1, and a
    // rank beyond the table keeps its number with the last threshold as its experience.
    const std::pair<UserExperience, UserExperience> cases[] = {
        {{2, 300}, {2, 100}}, {{2, 50}, {2, 100}}, {{2, 250}, {2, 250}}, {{0, 70}, {1, 0}}, {{99, 9000}, {99, 250}}};
    for (auto [stored, expected] : cases) {
        stored.CheckRankAndExperience();
        EXPECT_THAT(stored, FieldsAre(expected.currentRank, expected.totalXp));
    }
}

TEST_F(PlayerRecordsTest, LoggingInFillsTheAvatarAndKeepsWhatWasChosen) {
    // Chosen before the login, which may fill in just the avatar parts that are still empty.
    Record<UserProfile>().profile->AvatarFrameId = "AvatarFrame_Mint";
    Record<UserProfile>().LogginGuest("Ada", "");
    Reload();
    Profile& profile = *Record<UserProfile>().profile;
    EXPECT_EQ(profile.AvatarImageId, "AvatarImage_Anonymous");
    EXPECT_EQ(profile.AvatarFrameId, "AvatarFrame_Mint");
    EXPECT_EQ(profile.AvatarBadgeId, "AvatarBadge_None");
    EXPECT_FALSE(Record<UserProfile>().Logged());

    profile.id = "p1";
    Record<UserProfile>().LogginFb("Ada", "https://pictures.example/ada", "42");
    EXPECT_EQ(profile.AvatarImageId, "AvatarImage_Facebook");
    EXPECT_TRUE(Record<UserProfile>().Logged());
}

TEST(ProfileTest, ALongNameIsCutBetweenCharacters) {
    Profile profile;
    // Eight characters but ten bytes in UTF-8, so a limit of 8 keeps the name whole. A limit of 6
    // leaves three characters and three dots.
    profile.name = "Éléonore";
    EXPECT_EQ(profile.GetDisplayName(8), "Éléonore");
    EXPECT_EQ(profile.GetDisplayName(6), "Élé...");
}

TEST_F(PlayerRecordsTest, TheCategoryCycleRestartsOnceAllAvailableWerePlayed) {
    constexpr auto versus = UserCategory::GameMode::Vorn;
    UserCategory& history = Record<UserCategory>();
    history.AddCategoryToPlayedList("a", versus);
    history.AddCategoryToPlayedList("c", versus);
    history.AddCategoryToPlayedList("", versus);
    history.AddCategoryToPlayedList("b", UserCategory::GameMode::TimeTrial);
    // The empty name is dropped, and "b" was played in another mode, so the versus cycle is still
    // open.
    EXPECT_THAT(history.GetLastListPlayedCategory(versus, {"a", "b"}), ElementsAre("a", "c"));

    history.AddCategoryToPlayedList("b", versus);
    // Now "a" and "b" are both played, so the query itself takes them out of the history; "c"
    // stays because it is not among the available ones.
    EXPECT_THAT(history.GetLastListPlayedCategory(versus, {"a", "b"}), ElementsAre("c"));
    Reload();
    EXPECT_EQ(Record<UserCategory>().PlayedVersusCount("b"), 0);
    EXPECT_EQ(Record<UserCategory>().PlayerSingleCount("b"), 1);
}

TEST_F(PlayerRecordsTest, APlayDayIsTwentyFourElapsedHours) {
    // The second play comes 23 hours after the first and adds nothing. The third comes 25 hours
    // after the first and counts, though two hours after the second: the span runs from the last
    // play that counted. Going back to February changes nothing.
    const std::pair<DateTime, int> plays[] = {
        {{2024, 3, 1, 10}, 1}, {{2024, 3, 2, 9}, 1}, {{2024, 3, 2, 11}, 2}, {{2024, 2, 1}, 2}, {{2024, 4, 1}, 3}};
    for (const auto& [time, days] : plays) {
        TimeSystem::SetCloudTimeNow(time);
        Record<UserDayPlayInfo>().TriggerPlayTime();
        Reload();
        EXPECT_EQ(Record<UserDayPlayInfo>().NumberDayPlayed(), days) << time.ToString();
    }
}

TEST_F(PlayerRecordsTest, APlayDayIsALaterCalendarDate) {
    const struct {
        DateTime now;
        // Days are counted by date, but the gap is in whole elapsed days since the latest start:
        // from 5 March 20:00 to 6 March 3:00 is 7 hours, hence 0.
        int dayPlayed;
        int daySinceLastLaunch;
    } plays[] = {
        // The first day counts nothing.
        {{2024, 3, 1, 23}, 0, 0},
        {{2024, 3, 1, 23, 30}, 0, 0},
        // A new date counts, though not a whole day later.
        {{2024, 3, 2, 1}, 1, 0},
        {{2024, 3, 5, 2}, 2, 3},
        // The clock went back: nothing counts again until a date after the latest start.
        {{2024, 2, 1}, 2, 3},
        {{2024, 2, 3}, 2, 3},
        {{2024, 3, 5, 20}, 2, 3},
        {{2024, 3, 6, 3}, 3, 0},
    };
    DateTime latest;
    for (const auto& [now, dayPlayed, daySinceLastLaunch] : plays) {
        TimeSystem::SetCloudTimeNow(now);
        Record<DayCountData>().UpdatePlayTime();
        Reload();
        // The stored time keeps the latest start seen, so a clock set back does not lower it.
        latest = std::max(latest, now);
        const DayCountData& count = Record<DayCountData>();
        EXPECT_EQ(count.dayPlayed, dayPlayed) << now.ToString();
        EXPECT_EQ(count.daySinceLastLaunch, daySinceLastLaunch) << now.ToString();
        EXPECT_EQ(count.lastTimePlay, latest.Ticks());
    }
}

} // namespace
} // namespace plinkary
