/*
 * Drives the tournament rules through a booted game: matches are played with chosen outcomes,
 * rewards collected and cycles shifted, then the player's model is read back. SetUp finds the
 * running tournament and keeps its id and frame prize, which the tests use instead of fixed names.
 * The helpers look up the service, the model and the current tier anew at each call, so nothing is
 * held across a relaunch or a change of tier. Three signals append words to one string, so a test
 * compares the order of notifications as well as their number.
 */
#include "progression/tournament/TournamentSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserCategory.h"
#include "engine/storage/FailedWrites.h"
#include "matches/manager/MatchManager.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentMatches.h"
#include "round/match/UserMatch.h"
#include "support/FullDisk.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

/// The booted game on a day when one tournament runs, with its frame prize among the items.
class TournamentSystemTest : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        const Tournament* const active = Table<TournamentConfig>().GetCurrentActiveTournament();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with an
        // empty id.
        ASSERT_NE(active, nullptr);
        id = active->id;
        frame = active->rewards[Tournament::FramePrizeIndex].rewardId;
        // Refreshes the player's models before a test calls Model(), which dereferences what it
        // finds without a check.
        System().UpdateUserTournamentModel();
        // The words end in a space, so the expected strings in the tests do too.
        System().OnCurrentTierCompleted.Connect(&owner, [this](const std::string&) { events += "complete "; });
        System().OnCurrentTierFail.Connect(&owner, [this](const std::string&) { events += "fail "; });
        System().OnTournamentMatchCompleted.Connect(
            &owner, [this](const std::string&, const std::string&) { events += "match "; });
    }

    TournamentSystem& System() { return Service<TournamentSystem>(); }
    TournamentModel& Model() { return *Record<UserTournamentModel>().GetAvailableTournament(id); }
    TournamentTierModel& Tier() { return *Model().GetCurrentTierModel(); }

    // Outcomes are single letters; the table of ATierIsWonOnlyByWinningEveryMatch shows what w, l,
    // d and r do to a tier. A null match is reported with EXPECT because ASSERT cannot be used in
    // a function that returns a value, so the caller still goes on.
    MatchPtr Play(char outcome) {
        MatchPtr match = PlayTournamentMatch(System(), id, outcome);
        EXPECT_NE(match, nullptr);
        return match;
    }

    /// Runs up to the reward dialog, which then waits for the player.
    void Collect() { StartRoutine(&owner, System().CollectCurrentTierReward(id)); }

    // Plays on in the tier as it stands, without a reset, so successive calls add up until the
    // tier is collected or reset.
    void PlayTier(std::string_view outcomes) {
        for (const char outcome : outcomes) {
            Play(outcome);
        }
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    std::string id, frame, events;
    // Declared after the strings, so it is destroyed before the one that the handlers write to.
    Owner owner;
};

TEST_F(TournamentSystemTest, OneTournamentRunsAtAnyTime) {
    const TournamentConfig& config = Table<TournamentConfig>();
    EXPECT_TRUE(config.UnplayableIds().empty());
    const DateTime from(2024, 1, 2);
    // A step of 0.37 days is 8 hours 53 minutes, so the samples drift through the hours of the day
    // instead of testing the same one. any_of asks for at least one active tournament; an overlap
    // would pass.
    for (double day = 0; day < 3 * 365; day += 0.37) {
        const DateTime when = from.AddDays(day);
        EXPECT_TRUE(std::ranges::any_of(config.items, [&](const Tournament& tournament) {
            return tournament.time.IsTournamentActive(when);
        })) << when.ToString();
    }
}

TEST_F(TournamentSystemTest, ATierIsWonOnlyByWinningEveryMatch) {
    struct Case {
        std::string_view outcomes;
        TournamentTierStatus status;
        std::string events;
    };
    for (const Case& c : std::vector<Case>{{"www", TournamentTierStatus::Complete, "match match complete match "},
                                           {"wl", TournamentTierStatus::Fail, "match fail match "},
                                           {"d", TournamentTierStatus::Fail, "fail match "},
                                           {"wr", TournamentTierStatus::Uncomplete, "match match "}}) {
        SCOPED_TRACE(c.outcomes);
        System().ResetCurrentTierOfTournament(id);
        // Cleared after the reset, so that only signals from the matches are compared.
        events.clear();
        const int before = Model().numOfRoundPlayedInTournament;
        PlayTier(c.outcomes);
        EXPECT_EQ(Tier().tierStatus, c.status);
        EXPECT_EQ(events, c.events);
        // The count runs on through resets and takes in every outcome, r included: www adds 3 and
        // wr adds 2.
        EXPECT_EQ(Model().numOfRoundPlayedInTournament, before + std::ssize(c.outcomes));
    }
}

TEST_F(TournamentSystemTest, AResetTierStartsAgainAndKeepsTheOldMatches) {
    const MatchPtr lost = Play('l');
    System().ResetCurrentTierOfTournament(id);
    EXPECT_EQ(Tier().tierStatus, TournamentTierStatus::Uncomplete);
    EXPECT_TRUE(Tier().matchIds.empty());
    EXPECT_NE(Record<UserMatch>().FindMatch(lost->id), nullptr);
    // The reset cuts the link from the tier to the match, while the match itself stays in the
    // player's record.
    EXPECT_EQ(Record<UserTournamentModel>().FindTournamentWhichContainMatch(lost->id), nullptr);
}

TEST_F(TournamentSystemTest, EachPrizeIsPaidOnceAndTheLastTierStays) {
    const int coins = Coins();
    Collect();
    EXPECT_EQ(Coins(), coins) << "an unfinished tier pays nothing";

    PlayTier("www");
    Collect();
    // The first call has moved on to tier 1, which has no wins yet, so this one pays nothing.
    Collect();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Model().currentTier, 1);

    PlayTier("www");
    Collect();
    PlayTier("www");
    Collect();
    // No tier follows index 2, so the repeat meets the same finished tier and must still not hand
    // out a second frame.
    Collect();
    EXPECT_EQ(Service<IInventory>().GetItemQuantity(frame), 1);
    EXPECT_EQ(Model().currentTier, 2);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(System().CheckTournamentCompleted(id));
    EXPECT_TRUE(System().HaveReceivedTournamentRewards(id));
}

TEST_F(TournamentSystemTest, APrizeTheDiskRefusesIsNeitherShownNorMarkedAndIsPaidOnceWhenThereIsRoom) {
    PlayTier("www");
    const int coins = Coins();
    {
        // The fault is held by this object, so the block sets how long it lasts.
        const auto fault = FullDiskWithoutJournal();
        Collect();
        // Gives a wrongly opened dialog some frames to appear before its absence is checked.
        RunFrames(3);
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(Tier().IsCollectable());
        EXPECT_EQ(Model().currentTier, 0);
    }
    // Comes before the relaunch, which would otherwise lose the writes still held in memory.
    FailedWrites::Get().Retry();
    Relaunch();
    Boot();
    EXPECT_TRUE(Tier().IsCollectable()) << "the disk got the tier as it was, still due";
    Collect();
    Collect();
    EXPECT_EQ(Coins(), coins + 100);
    // A second relaunch proves that the payment and the move to tier 1 were both stored, not
    // merely held in memory.
    Relaunch();
    Boot();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Model().currentTier, 1);
}

TEST_F(TournamentSystemTest, AFrameHeldFiveTimesGivesWayToTheLastPrize) {
    // With 4 held, the prize is the fifth frame and no coins; with 5 held, the frames stay at 5
    // and 500 coins are paid instead.
    for (const auto& [held, coinsPaid, framesAfter] : std::vector<std::tuple<int, int, int>>{{4, 0, 5}, {5, 500, 5}}) {
        SCOPED_TRACE(held);
        Service<IInventory>().Clear(frame);
        Service<IInventory>().Add(frame, held);
        Model().currentTier = 2;
        // The first pass leaves the last tier finished, so it is emptied before it can be won
        // again.
        Tier().ResetTier();
        PlayTier("www");
        const int coins = Coins();
        Collect();
        EXPECT_EQ(Coins() - coins, coinsPaid);
        EXPECT_EQ(Service<IInventory>().GetItemQuantity(frame), framesAfter);
    }
}

TEST_F(TournamentSystemTest, ProgressOfAnEarlierCycleIsDropped) {
    PlayTier("ww");
    // Makes the two wins look like those of the previous cycle; the update must empty the tier and
    // move the model to the current one.
    Model().cycle -= 1;
    System().UpdateUserTournamentModel();
    EXPECT_TRUE(Tier().matchIds.empty());
    EXPECT_EQ(Model().cycle, Table<TournamentConfig>().Get(id)->time.GetTournamentCycle());
}

TEST_F(TournamentSystemTest, AClockSetBackKeepsTheProgressOfTheLaterCycle) {
    PlayTier("ww");
    // A stored cycle ahead of the clock is what a clock set back looks like. Neither the matches
    // nor the higher cycle number may be lost.
    Model().cycle += 1;
    System().UpdateUserTournamentModel();
    EXPECT_EQ(Tier().matchIds.size(), 2U);
    EXPECT_EQ(Model().cycle, Table<TournamentConfig>().Get(id)->time.GetTournamentCycle() + 1);
}

TEST_F(TournamentSystemTest, ATagsCategoriesComeRoundBeforeAnyRepeats) {
    const std::string tag = Table<TournamentConfig>().Get(id)->wordListTag;
    const auto tagged = Table<CategoryDB>().GetCategoriesByTag(&Service<LocalizationSystem>(), {tag});
    ASSERT_FALSE(tagged.empty());
    EXPECT_TRUE(
        std::ranges::all_of(tagged, [](const CategoryPtr& category) { return category->id.starts_with("ID_"); }));
    std::set<std::string> seen;
    // Draws as many matches as there are tagged categories; the set reaches full size only if none
    // came twice.
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        seen.insert(System().CreateNewTournamentMatchWithBot(id)->rounds.front()->categoryId);
    }
    EXPECT_EQ(seen.size(), tagged.size());
    // One draw beyond the full round starts the list of played categories afresh, so it holds just
    // this one.
    System().CreateNewTournamentMatchWithBot(id);
    EXPECT_EQ(Record<UserCategory>().playedTournamentCategories.at(tag).size(), 1u);
}

TEST_F(TournamentSystemTest, AFinishedMatchThatWasCleanedAwayStillCounts) {
    const MatchPtr won = Play('w');
    const MatchPtr unplayed = System().CreateNewTournamentMatchWithBot(id);
    // Both matches vanish from the record, but the tier still lists their ids. The won one keeps
    // its place, while the unplayed one has to be replaced by a new match at the same index.
    Record<UserMatch>().DeleteMatch(won->id);
    Record<UserMatch>().DeleteMatch(unplayed->id);
    System().PlayTournament(id, {});
    ASSERT_EQ(Tier().matchIds.size(), 2u);
    EXPECT_EQ(Tier().matchIds[0], won->id);
    EXPECT_NE(Tier().matchIds[1], unplayed->id);
}

} // namespace
} // namespace plinkary
