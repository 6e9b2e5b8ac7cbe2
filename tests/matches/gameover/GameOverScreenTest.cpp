/*
 * Plays finished matches through the game over screen and checks what the player sees, is paid and
 * can do next. A table first pins which reward sources each result owes, then the fixture's tests
 * open the screen on matches built from score pairs, the player's own score first. Continuing
 * leads from the game over through the reward dialog, and after some wins a rating prompt, to the
 * results. The stored match remembers that its end was shown, so opening it again offers the
 * results and a rematch in place of a second payment.
 */
#include "matches/gameover/GameOverScreen.h"
#include "core/inventory/IInventory.h"
#include "engine/widgets/ParticleBurst.h"
#include "foundation/time/DateTimeUtil.h"
#include "matches/gameover/GameOverRewards.h"
#include "matches/play/MatchScreens.h"
#include "matches/ranks/RankProgressScreen.h"
#include "progression/rating/RateMeData.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "support/FullDisk.h"
#include "support/game/MatchScreenTest.h"

namespace plinkary {

namespace {

using testing::ElementsAre;

// A draw pays the same sources as a win. A resignation depends on how far the match got: with a
// last round index of 1 it owes nothing, with 2 it owes the losing bundle. A match that is not
// over owes nothing, even at index 4.
TEST(GameOverRewardsTest, EachResultPaysItsBundlesOnce) {
    const struct {
        Result result;
        int lastRoundIndex;
        std::vector<std::string> sources;
    } cases[] = {
        {Result::Win, 0, {"game_over", "game_won"}},
        {Result::Draw, 0, {"game_over", "game_won"}},
        {Result::Lose, 0, {"game_over", "game_lose"}},
        {Result::Rejected, 0, {"game_won"}},
        {Result::Resign, 1, {}},
        {Result::Resign, 2, {"game_lose"}},
        {Result::NotOver, 4, {}},
    };
    for (const auto& [result, lastRoundIndex, expected] : cases) {
        SCOPED_TRACE(EnumName(result));
        UserMatchData shown;
        shown.lastRoundIndex = lastRoundIndex;
        std::vector<std::string> sources;
        for (const GameOverReward& reward : DueGameOverRewards(result, shown)) {
            sources.push_back(reward.source);
        }
        EXPECT_EQ(sources, expected);
        // This one flag settles the debt: with it set, the same result that has just listed its
        // sources must list none.
        shown.endGameShown = true;
        EXPECT_TRUE(DueGameOverRewards(result, shown).empty());
    }
}

class GameOverScreenTest : public MatchScreenTest {
protected:
    void Open(const std::string& matchId) {
        Ui().Show<GameOverScreen>(matchId);
        ExpectUi("Game.GameOverScreen");
        // Lets the entrance play out, since a key pressed during it skips the entrance and does
        // not continue.
        Wait(3.5s);
    }

    // The title is drawn as one text per letter, so the letters are joined without a separator
    // before they are compared.
    std::string Title() { return fmt::format("{}", fmt::join(TextsOf("letter"), "")); }

    /// Continues, and takes every reward, until that screen is up.
    void ContinueUntil(std::string_view ui) {
        Tap("Next");
        // The condition acts as well as looks: on each poll it takes a reward that can be claimed,
        // then checks for the screen, so it copes with any number of dialogs on the way.
        WaitFor(ui, [&] {
            if (CanTap("claim")) {
                Tap("claim");
            }
            return SeesUi(ui);
        });
    }
};

TEST_F(GameOverScreenTest, QuittingDuringTheRewardDialogPaysNothingTwiceAndARematchIsOffered) {
    const MatchPtr match = MatchWithScores({{5, 2}, {1, 4}, {13, 12}, {6, 1}, {9, 3}});
    const int coins = Coins();
    Open(match->id);
    Shot("gameover-win");
    EXPECT_EQ(Title(), "VICTORY");
    // The player takes rounds one, three, four and five and loses the second at 1 to 4, which
    // makes 4 to 1. The right-hand scores are the second number of each pair.
    EXPECT_THAT(TextsOf("playerScore"), ElementsAre("4", "1"));
    EXPECT_THAT(TextsOf("rightScore"), ElementsAre("2", "4", "12", "1", "3"));
    EXPECT_FALSE(CanTap("rematch"));
    Tap("Next");
    ExpectUi("Game.RewardDialog");

    // The app goes down with the dialog open and nothing claimed. The forty coins and the win must
    // still be there afterwards, and reopening the match must not add to them.
    Relaunch();
    ExpectMenu();
    Open(match->id);
    Tap("Results");
    ExpectUi("Game.ResultScreen");
    ExpectNoUi("Game.GameOverScreen");
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Saved<UserStatistic>().statistic->wins, 1);

    PressBack();
    ExpectMenu();
    Open(match->id);
    Tap("rematch");
    ExpectText("Your turn!");
    // A rematch is a new running match against the same opponent, not the finished one opened
    // again.
    EXPECT_TRUE(Matches().FindPlayingMatchWithFriendId(match->GetOpponentPlayer()->id, true));
}

TEST_F(GameOverScreenTest, OnAFullDiskTheRewardsWaitUnshownAndThePlayerGoesOn) {
    const MatchPtr match = MatchWithScores({{5, 2}, {1, 4}, {13, 12}, {6, 1}, {9, 3}});
    const int coins = Coins();
    Open(match->id);
    {
        // The fault lasts as long as this block. Inside it the rewards cannot be recorded, so the
        // coins must stay as they were while the player still reaches the results.
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Tap("Next");
        ExpectFullPhoneNotice();
        ExpectUi("Game.ResultScreen");
        EXPECT_EQ(Coins(), coins);
    }
    // With the fault gone the rewards arrive by themselves, without a dialog. Opening the match
    // once more must leave the total at forty above the start.
    WaitFor("the held rewards", [&] { return Coins() == coins + 40; });
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    PressBack();
    ExpectMenu();
    Open(match->id);
    Tap("Results");
    ExpectUi("Game.ResultScreen");
    EXPECT_EQ(Coins(), coins + 40);
}

TEST_F(GameOverScreenTest, TheBackKeySkipsTheEntranceBeforeItContinues) {
    // Open is not used here because its wait outlasts the entrance. The first key press has to
    // fall within it, after 1.5 seconds, and the second after it was cut short.
    Ui().Show<GameOverScreen>(MatchWithScores({{5, 2}, {1, 4}, {13, 12}, {6, 1}, {9, 3}})->id);
    ExpectUi("Game.GameOverScreen");
    Wait(1.5s);
    PressBack();
    Wait(0.5s);
    ExpectNoUi("Game.RewardDialog");
    PressBack();
    ExpectUi("Game.RewardDialog");
}

TEST_F(GameOverScreenTest, ADrawAndADefeatShowOnlyTheRoundsThatWerePlayed) {
    // Rounds one and four go to the player, two and five to the opponent, and the third is level
    // at 3 to 3, so it ends 2 to 2.
    Open(MatchWithScores({{5, 2}, {1, 4}, {3, 3}, {6, 1}, {2, 8}})->id);
    Shot("gameover-draw");
    EXPECT_EQ(Title(), "DRAW");
    Ui().Hide<GameOverScreen>();
    ExpectNoUi("Game.GameOverScreen");

    const MatchPtr resigned = MatchWithScores({{1, 4}, {2, unplayed}});
    Matches().ResignMatch(resigned->id);
    Open(resigned->id);
    Shot("gameover-lose");
    EXPECT_EQ(Title(), "DEFEAT");
    // Two rounds were opened, so two scores are listed and not five. The second reads 0, although
    // its pair starts with 2.
    EXPECT_THAT(TextsOf("leftScore"), ElementsAre("1", "0"));
}

/// Whether each picture under the node, its own too, is drawn on the loader thread.
bool PicturesComeAside(const Node& node) {
    // Other widgets pass by themselves, and the flag is read for a picture alone, because the
    // first test cuts the second short. One picture without it fails the whole tree.
    const bool aside = node.GetOr<std::string>("widget", {}) != "Picture" || node.Get<bool>("aside");
    return aside && std::ranges::all_of(node.Children(), [](const Node* child) { return PicturesComeAside(*child); });
}

// Their screens' entrances bring them in over several frames, so that their first drawing, a few milliseconds, need
// not fall in the first.
TEST_F(GameOverScreenTest, TheAvatarsOfTheGameOverAndTheRankScreenAreDrawnOnTheLoaderThread) {
    Ui().Show<GameOverScreen>(MatchWithScores({{5, 2}, {1, 4}, {13, 12}, {6, 1}, {9, 3}})->id);
    ExpectUi("Game.GameOverScreen");
    const Node& gameOver = FindObjectOfType<GameOverScreen>()->GetNode();
    for (const char* player : {"localPlayer", "opponentPlayer"}) {
        EXPECT_TRUE(PicturesComeAside(gameOver.Find(player)->Require("playerAvatar"))) << player;
    }

    Ui().Show<RankProgressScreen>();
    ExpectUi("Game.RankProgressScreen");
    EXPECT_TRUE(PicturesComeAside(FindObjectOfType<RankProgressScreen>()->GetNode().Require("avatar")));
}

TEST_F(GameOverScreenTest, OnlyAWinThrowsConfetti) {
    const struct {
        const char* outcome;
        std::vector<std::pair<int, int>> scores;
        bool confetti;
    } cases[] = {
        {"won 3-2", {{5, 2}, {1, 4}, {3, 1}, {0, 6}, {9, 3}}, true},
        {"lost 2-3", {{5, 2}, {1, 4}, {3, 1}, {0, 6}, {2, 8}}, false},
        {"drawn", {{5, 2}, {1, 4}, {3, 3}, {6, 1}, {2, 8}}, false},
    };
    for (const auto& [outcome, scores, confetti] : cases) {
        SCOPED_TRACE(outcome);
        Ui().Show<GameOverScreen>(MatchWithScores(scores)->id);
        ExpectUi("Game.GameOverScreen");
        bool flew = false;
        // The burst is watched frame by frame, as it may begin late and end early. A win leaves
        // the loop at the first sight of it, while the other outcomes must go through all 200
        // passes without one.
        for (int frame = 0; frame < 200 && !flew; ++frame) {
            RunFrames();
            const auto* screen = FindObjectOfType<GameOverScreen>();
            const Node* burst = screen ? screen->GetNode().Find("confetti") : nullptr;
            flew = burst && burst->GetComponent<ParticleBurst>()->IsPlaying();
        }
        EXPECT_EQ(flew, confetti);
        // The screen must be gone before the next case, or the search by type could find the old
        // one.
        Ui().Hide<GameOverScreen>();
        ExpectNoUi("Game.GameOverScreen");
    }
}

TEST_F(GameOverScreenTest, TheRatingPromptComesAfterTheRewardsOfAWinAndLeadsOnToTheResults) {
    auto& rating = Saved<RateMeData>();
    // Nine wins and a last prompt thirty days ago set the stage. The defeat, at 2 to 3, must pass
    // without the prompt, and the win after it must bring it.
    rating.gameWon = 9;
    rating.lastShowTime = DateTimeUtil::TimeSinceEpoch() - 30 * 86400;
    rating.Save();

    Open(MatchWithScores({{5, 2}, {1, 4}, {1, 9}, {6, 1}, {2, 8}})->id);
    EXPECT_EQ(Title(), "DEFEAT");
    ContinueUntil("Game.ResultScreen");
    ExpectNoUi("Game.EnjoyDialog");

    Tap("back");
    ExpectMenu();
    Open(MatchWithScores({{5, 2}, {1, 4}, {13, 12}, {6, 1}, {9, 3}})->id);
    ContinueUntil("Game.EnjoyDialog");
    // The prompt must not share the screen with a reward, so by now the last reward dialog has
    // closed.
    ExpectNoUi("Game.RewardDialog");
    Tap("close");
    ExpectUi("Game.ResultScreen");
    ExpectNoUi("Game.GameOverScreen");
}

} // namespace

} // namespace plinkary
