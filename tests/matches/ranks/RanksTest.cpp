/*
 * Checks the experience curve, the shipped rank table and the award screen that turns a round into
 * experience, ranks and rewards. Award starts the screen as a coroutine and returns at once, so a
 * test drives the screen by taps and then calls ExpectAwardOver before it reads the final state or
 * starts another award. The refused-disk tests show that experience and reward are saved together
 * or not at all, and that a refused award is kept for later.
 */
#include "core/inventory/ItemTables.h"
#include "engine/storage/FailedWrites.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/ranks/UserExperienceHandler.h"
#include "support/FullDisk.h"
#include "support/game/LoggedInTest.h"
#include "ui/avatars/AvatarFrames.h"

namespace plinkary {
namespace {

// The eight configured entries are extended to indexes 0 to 60. The 9999 at index 7 does not
// survive: it becomes 100 * 1.05, from the entry before it. Past the last rank the total is 0, and
// a page that is not listed stays locked even at rank 60.
TEST(RankCurve, GrowsByTheLatestMarkFromTheConfiguredEntries) {
    Ranks ranks;
    ranks.xpRequired = {5, 10, 20, 30, 40, 50, 100, 9999};
    ranks.GenerateAllXpRequired();

    ASSERT_EQ(ranks.xpRequired.size(), 61u);
    for (const auto& [rank, factor] : {std::pair{7u, 1.05f}, {12u, 1.05f}, {13u, 1.03f}, {59u, 1.3f}, {60u, 100.0f}}) {
        EXPECT_EQ(ranks.xpRequired[rank], ranks.xpRequired[rank - 1] * factor) << rank;
    }
    EXPECT_EQ(ranks.GetTotalXpRequired(2), 30);
    EXPECT_EQ(ranks.GetTotalXpRequired(61), 0);
    EXPECT_TRUE(ranks.IsAtMaxRank(60));
    EXPECT_FALSE(ranks.IsUnlockPage("Unlisted", 60));

    ranks.xpRequired = {0, 0};
    EXPECT_THROW(ranks.GenerateAllXpRequired(), std::invalid_argument);
}

class RankProgress : public LoggedInTest {
protected:
    // Marks the first validAnswers of twelve answers correct and the rest incorrect, so Award(2)
    // gives two correct and ten incorrect.
    void Award(int validAnswers) {
        std::vector<AnswerViewModel> answers(12);
        for (int index = 0; AnswerViewModel & answer : answers) {
            answer.state = index++ < validAnswers ? AnswerViewModel::State::correct : AnswerViewModel::State::incorrect;
        }
        award = Ui().StartCoroutine(
            UserExperienceHandler::HandleShowingXpAwardedScreen(Ui(), answers, ExperienceType::Versus));
    }

    void ExpectAwardOver() {
        WaitFor("the award to end", [this] { return !award.IsRunning(); });
    }

    /// Takes the reward of a rank-up worth 100 coins, and leaves the screen.
    void ClaimTheRankUp() {
        // The reward has to be claimed and its dialog gone before "next" is tapped, as the dialog
        // lies over the award screen.
        ExpectText("x100 Coins");
        Wait(2s);
        Tap("Claim");
        ExpectNoUi("Game.RewardDialog");
        Tap("next");
        ExpectAwardOver();
    }

    RoutineHandle award;
};

TEST_F(RankProgress, TheTableOpensEveryPageEarlyAndPromisesOnlyRealItems) {
    const Ranks& ranks = Table<Ranks>();
    const float round = ranks.GetExperienceBasedOnType(ExperienceType::Versus);
    EXPECT_TRUE(ranks.IsUnlockPage("Main", Me().userExperience.currentRank));
    // The first rank-up must come within the five rounds of one match.
    EXPECT_LE(ranks.GetTotalXpRequired(2), 5 * round);
    // A new player who plays one match at a time, against bots as they are given to new players: a round with its
    // screens takes a minute and a quarter, and after rounds 1, 2 and 4 of a match the bot takes its longest, or the
    // tutorial's minute in the first match.
    const int longestWait = Table<BotAIConfig>().botResponseMinute.upperBound;
    // Adds up rounds until their experience reaches the goal. The last round is added after the
    // loop, without the wait that would follow it. At 40 a round, 120 takes three rounds: two of
    // 1.25 minutes with a minute's wait each, then 1.25, which makes 5.75 minutes.
    const auto minutesToReach = [&](float experience) {
        float minutes = 0;
        for (int played = 1; played * round < experience; ++played) {
            minutes += 1.25f;
            // Turns the running count into a place from 1 to 5 within the match, so round 6 is
            // place 1 of the second match and waits longestWait.
            if (const int inMatch = (played - 1) % 5 + 1; inMatch == 1 || inMatch == 2 || inMatch == 4) {
                minutes += played <= 5 ? 1 : longestWait;
            }
        }
        return minutes + 1.25f;
    };
    for (const std::string& page : ranks.GetListPageNameConfig()) {
        EXPECT_LE(minutesToReach(ranks.GetTotalXpRequired(ranks.GetRankToUnlockPage(page))), 60) << page;
    }
    for (int rank = 2; rank <= ranks.maxRank; ++rank) {
        // Asserted, not expected, because the next line reads the reward's id.
        ASSERT_TRUE(ranks.GetRankUpReward(rank)) << rank;
        EXPECT_TRUE(Table<VirtualGoods>().Get(ranks.GetRankUpReward(rank)->id)) << rank;
    }
}

TEST_F(RankProgress, ARoundNeedsTwoValidAnswersToEarnExperience) {
    // With one valid answer the award ends by itself, with no tap on "next".
    Award(1);
    ExpectAwardOver();
    EXPECT_EQ(Me().userExperience.totalXp, 0);

    Award(2);
    Wait(2s);
    ExpectText("+40 XP");
    ExpectNoText("Rank up!");
    Shot("rank-progress");
    Tap("next");
    ExpectAwardOver();
    EXPECT_EQ(Me().userExperience.totalXp, 40);
}

TEST_F(RankProgress, ARankUpShowsItsReward) {
    // The award of 40 takes the total from 80 to 120, across the threshold of rank 2.
    Me().userExperience.totalXp = 80;
    const int coins = Items().GetItemQuantity(ItemId::Coins);
    Award(5);
    ExpectText("Rank up!");
    Wait(0.5s);
    Shot("rank-up");
    ClaimTheRankUp();
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), coins + 100);

    // The next award within the new rank celebrates nothing.
    Award(2);
    // Looks after each frame, so that even a banner shown briefly is caught.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        ASSERT_FALSE(Sees("Rank up!")) << frame;
    }
    ExpectText("+40 XP");
    Tap("next");
    ExpectAwardOver();
}

TEST_F(RankProgress, ARankUpTheDiskRefusesMovesNothingAndIsPaidOnceWhenThereIsRoom) {
    Me().userExperience.totalXp = 80;
    const int coins = Items().GetItemQuantity(ItemId::Coins);
    {
        // The fault lasts until the end of this block; after it the disk has room again.
        const auto fault = FullDiskWithoutJournal();
        Award(5);
        ExpectFullPhoneNotice();
        Wait(2s);
        EXPECT_FALSE(Sees("Rank up!"));
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        EXPECT_EQ(Me().userExperience.totalXp, 80);
        EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), coins);
    }
    // Paid on the screen that is still open, as soon as the disk takes it.
    Wait(3s);
    ClaimTheRankUp();
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), coins + 100);
    EXPECT_EQ(Me().userExperience.totalXp, 120);
    // Starts again from what was saved: a reward paid twice would show here as coins + 200.
    Relaunch();
    Boot();
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), coins + 100);
    EXPECT_EQ(Me().userExperience.totalXp, 120);
}

TEST_F(RankProgress, AnAwardTheDiskRefusedIsAddedToTheNextOneWhenTheScreenWasLeft) {
    Me().userExperience.totalXp = 0;
    {
        const auto fault = FullDiskWithoutJournal();
        Award(2);
        ExpectFullPhoneNotice();
        Tap("next");
        ExpectAwardOver();
        EXPECT_EQ(Me().userExperience.totalXp, 0);
    }
    // Writes what the full disk held up before the next award begins. That award then adds its own
    // 40 and the refused 40, which makes 80.
    FailedWrites::Get().Retry();
    Award(2);
    WaitFor("the bar", [this] { return CanTap("next"); });
    Tap("next");
    ExpectAwardOver();
    EXPECT_EQ(Me().userExperience.totalXp, 80);
}

TEST_F(RankProgress, EachRankPassedUpToTheHighestPaysOnceEvenWhenThePlayerBacksOut) {
    Ranks& ranks = Table<Ranks>();
    // Indexed by rank: an award of 40 passes ranks 2, 3 and 4 at once. Rank 2 has an empty reward,
    // and ranks 3 and 4 give one frame each.
    ranks.totalXpRequired = {0, 0, 10, 20, 30};
    ranks.rankUpReward = {{}, {}, {}, {"AvatarFrame_Sky", 1}, {"AvatarFrame_Mint", 1}};
    Award(5);
    Wait(0.8s);
    // Nothing is claimed before the player leaves, so the frames found after the relaunch were
    // granted without a tap on "Claim".
    PressBack();
    ExpectAwardOver();
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));

    Relaunch();
    Boot();
    EXPECT_EQ(Me().userExperience.currentRank, 4);
    EXPECT_EQ(Items().GetItemQuantity("AvatarFrame_Sky"), 1);
    EXPECT_EQ(Items().GetItemQuantity("AvatarFrame_Mint"), 1);
}

TEST_F(RankProgress, ARankUpFrameThatThePlayerWearsEvolvesOnScreenAfterItsReward) {
    Ranks& ranks = Table<Ranks>();
    // An award of 40 passes the 30 of rank 2 and stays far below the 1000 of rank 3, so exactly
    // one reward is shown.
    ranks.totalXpRequired = {0, 0, 30, 1000};
    ranks.rankUpReward = {{}, {}, {"AvatarFrame_Sky", 1}, {}};
    // The player already owns and wears the frame that the rank gives, so the reward is a second
    // copy, which moves the frame to step 2.
    AvatarFrames::Unlock("AvatarFrame_Sky");
    ASSERT_TRUE(Table<AvatarFrames>().SetCurrent(Table<AvatarFrames>().GetFrame("AvatarFrame_Sky")));
    Award(5);
    ExpectUi("Game.RewardDialog");
    Wait(2s);
    Tap("Claim");
    ExpectUi("Game.FrameEvolutionScreen");
    Wait(4s);
    // Closes the evolution screen; the later tap on "next" leaves the award screen beneath it.
    Tap("next");
    ExpectNoUi("Game.FrameEvolutionScreen");
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 2);
    Tap("next");
    ExpectAwardOver();
}

} // namespace
} // namespace plinkary
