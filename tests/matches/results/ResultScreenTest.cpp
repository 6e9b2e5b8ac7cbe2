#include "matches/results/ResultScreen.h"
#include "core/debug/DebugMode.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserCategory.h"
#include "engine/storage/FailedWrites.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/friends/FriendProfileParameter.h"
#include "round/categories/CategoryListParameter.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "support/FullDisk.h"
#include "support/KilledGame.h"
#include "support/game/MatchScreenTest.h"
#include "tools/qa/categorylist/CategoryListUI.h"
#include "ui/dialogs/StandardConfirmDialog.h"
#include "ui/screens/ChattingScreen.h"

#include <thread>

namespace plinkary {

namespace {

using testing::ElementsAre;

class ResultScreenTest : public MatchScreenTest {
protected:
    void Open(const std::string& matchId) {
        Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = matchId});
        ExpectUi("Game.ResultScreen");
        Wait(2s);
    }

    void ExpectPage(const std::string& title, const char* local, const char* opponent) {
        Wait(1s);
        EXPECT_THAT(TextsOf("roundTitle"), ElementsAre(title));
        EXPECT_THAT(TextsOf("playerScore"), ElementsAre(local, opponent));
    }

    /// Runs frames one at a time, so that nothing comes unseen between two looks, until `condition` holds.
    void RunFramesUntil(std::string_view what, const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 600) << "no " << what;
            RunFrames(1);
        }
    }

    /// The result screen's node, once the screen has come: it may come a frame or so after it is asked for.
    const Node& ResultScreenOnceThere() {
        RunFramesUntil("result screen", [this] { return !Ui().FindPresent<ResultScreen>().empty(); });
        return Ui().FindPresent<ResultScreen>().at(0)->GetNode();
    }

    /// Every frame from here uses up its share, as a slow phone's does: what comes in the frames' spare time comes only
    /// a little a frame.
    void UseUpEachFramesShare() {
        Engine::Get().onFrameEnd.Connect(&_slowFrames,
                                         [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
    }

private:
    Object _slowFrames;
};

TEST_F(ResultScreenTest, PagesShowTheScoreSoFarAndThePageLastSeenIsKept) {
    const MatchPtr match = MatchWithScores({{5, 2}, {1, 4}, {3, 2}, {6, unplayed}});
    Open(match->id);
    ExpectPage("Round 1", "1", "0");
    Tap("nextRound");
    ExpectPage("Round 2", "1", "1");
    Swipe(SwipeDirection::Left);
    ExpectPage("Round 3", "2", "1");

    PressBack();
    ExpectMenu();
    Open(match->id);
    ExpectPage("Round 3", "2", "1");
    // The page in view is saved soon after the turn, and so outlasts the game.
    Tap("previousRound");
    Relaunch();
    ExpectMenu();
    Open(match->id);
    ExpectPage("Round 2", "1", "1");
    Tap("nextRound");
    Tap("fun");
    EXPECT_EQ(Saved<UserCategory>().categories.at(match->rounds[2]->categoryId).review, CategoryData::Review::fun);
    Tap("Next round");
    ExpectPage("Round 4", "2", "1");
    EXPECT_EQ(TextOf("opponentTotalScore"), "-");
    Tap("Waiting for opponent");
    ExpectMenu();
}

// The page turned to is saved a couple of frames after the turn, or at once when the game pauses: a phone may end a
// game unasked a little later, which saves nothing more.
TEST_F(ResultScreenTest, ThePageTurnedToOutlastsAGameKilledSoonAfter) {
    const MatchPtr match = MatchWithScores({{5, 2}, {1, 4}, {3, 2}, {6, unplayed}});
    Open(match->id);
    ExpectPage("Round 1", "1", "0");
    const struct {
        bool paused;
        const char* title;
        const char* local;
        const char* opponent;
    } cases[] = {{false, "Round 2", "1", "1"}, {true, "Round 3", "2", "1"}};
    for (const auto& kill : cases) {
        SCOPED_TRACE(kill.paused ? "paused" : "a few frames on");
        RunAndKill([this, &kill] {
            Tap("nextRound");
            if (kill.paused) {
                Engine::Get().Suspend();
            } else {
                // The engine's own frames: the driver's wait for the workers, which the copy of the process lacks.
                for (int frame = 0; frame < 4; ++frame) {
                    Engine::Get().Step(Seconds{1.0 / 60});
                }
                // Those frames' saves go in place on the writing thread, as quickly as the disk takes them.
                FailedWrites::Get().WaitForWrites();
            }
            raise(SIGKILL);
        });
        Relaunch();
        ExpectMenu();
        Open(match->id);
        ExpectPage(kill.title, kill.local, kill.opponent);
    }
}

TEST_F(ResultScreenTest, TheInfoOpensTheBonusesAndTheChatSlidesInFromTheRight) {
    Open(MatchWithScores({{5, 2}})->id);
    Tap("bonusInfo");
    ExpectUi("Game.BonusPointInfoDialog");
    Tap("ok");
    ExpectNoUi("Game.BonusPointInfoDialog");

    Tap("chat");
    RunFrames(3);
    const auto chats = Ui().FindPresent<ChattingScreen>();
    ASSERT_EQ(chats.size(), 1U);
    EXPECT_GT(chats[0]->GetNode().LocalPosition().x, 0);
    Wait(1s);
    EXPECT_EQ(chats[0]->GetNode().LocalPosition().x, 0);
    Shot("result-chat");
    PressBack();
    RunFrames(3);
    const auto leaving = Ui().FindPresent<ChattingScreen>();
    ASSERT_EQ(leaving.size(), 1U) << "gone before it slid out";
    EXPECT_GT(leaving[0]->GetNode().LocalPosition().x, 0);
    ExpectNoUi("Game.ChattingScreen");
}

TEST_F(ResultScreenTest, ANewTurnOfTheOpponentOpensItsRoundWithoutGivingTheirAnswersAway) {
    const MatchPtr match = MatchWithScores({{5, 2}, {unplayed, 7}});
    match->matchStatus = MatchData::MATCH_PENDING;
    Open(match->id);
    ExpectPage("Round 2", "1", "0");
    EXPECT_TRUE(TextsOf("answerText").empty());
    Shot("result-play");

    Tap("playRound");
    ExpectUi("Game.CoreGameUI");
    EXPECT_TRUE(Matches().IsMatchAccepted(match->id));
}

TEST_F(ResultScreenTest, AnOpponentsTurnThatArrivesWhileThePageIsInViewShowsOnIt) {
    Service<PVGameDatabase>().Get<BotAIConfig>()->botResponseImmediately = true;
    // In the tutorial a bot still takes a minute, and it looks every ten seconds.
    patience = 90s;
    const MatchPtr match = MatchWithScores({{5, unplayed}});
    match->rounds[0]->FindPlayer()->answers = {Said("Lion", 5)};
    Open(match->id);
    ExpectPage("Round 1", "0", "0");
    EXPECT_EQ(TextOf("opponentTotalScore"), "-");
    ExpectText("Waiting for opponent");

    WaitFor("the bot's turn", [&] { return Match(match->id).rounds[0]->isOver(); });
    Wait(1s);
    EXPECT_THAT(TextsOf("roundTitle"), ElementsAre("Round 1"));
    EXPECT_NE(TextOf("opponentTotalScore"), "-");
    ExpectNoText("Waiting for opponent");
    EXPECT_GT(TextsOf("answerText").size(), 1U) << "the bot's answers stand beside the player's";
    Tap("nextRound");
    Wait(1s);
    EXPECT_THAT(TextsOf("roundTitle"), ElementsAre("Round 2"));
    EXPECT_TRUE(CanTap("playRound"));
}

TEST_F(ResultScreenTest, AnswersStandSideBySideWithTheirBonuses) {
    using enum AnswerViewModel::State;
    const MatchPtr match = MatchWithScores({{0, 0}, {unplayed, unplayed}});
    RoundPlayerData& mine = *match->rounds[0]->FindPlayer();
    RoundPlayerData& theirs = *match->rounds[0]->FindOpponent();
    mine.answers = {Said("Lion", 1), Said("Teapot", 0, incorrect), Said("****", 0, blacklist)};
    theirs.answers = {Said("Western lowland gorilla", 3)};
    FindOrAddBonus<QuickDrawBonusScores>(mine.bonusScores)->answerBonusScores = {{0, 2}, {99, 5}, {-1, 5}};
    FindOrAddBonus<ComboScoreBonus>(mine.bonusScores);
    FindOrAddBonus<ArcadeComboBonusScores>(mine.bonusScores)->answerBonusScores = {{0, 1}, {7, 9}};
    FindOrAddBonus<ComboScoreBonus>(theirs.bonusScores)->answerBonusScores = {{0, 4}};
    const auto precision = FindOrAddBonus<PrecisionBonusScore>(theirs.bonusScores);
    precision->ratio = 12;
    precision->answerBonusScores = {{BonusScoreData::wholeRound, 6}};

    Open(match->id);
    Shot("result-answers");
    EXPECT_THAT(TextsOf("answerText"),
                ElementsAre("Lion", "Western lowland gorilla", "Teapot", "Combo Bonus", "****", "12% found"));
    EXPECT_THAT(TextsOf("answerScore"), ElementsAre("+4", "+3", " 0", "+4", " 0", "+6"))
        << "The bonuses paid on an answer stand in its points";
    ExpectNothingCut();
}

// The pages are made over the frames after the screen opens; a screen that steps aside for another at once and comes
// back goes on making them, answers included.
TEST_F(ResultScreenTest, EveryPageHasItsAnswersAfterAnotherScreenCoveredItAtOnce) {
    const std::vector<std::string> said{"Lion", "Tiger", "Otter", "Panda", "Heron"};
    const MatchPtr match = MatchWithScores({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    for (std::size_t round = 0; round < said.size(); ++round) {
        match->rounds[round]->FindPlayer()->answers = {Said(said[round], 1)};
    }
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
    WaitFor("the result screen", [this] { return !Ui().FindPresent<ResultScreen>().empty(); });
    const auto opponent = match->GetOpponentPlayer();
    Ui().PushScreen<FriendProfileScreen>(FriendProfileParameter{.userId = opponent->id});
    Tap("back");
    ExpectNoUi("Game.FriendProfileScreen");

    // It opens on the newest round.
    for (int round = 4; round >= 0; --round) {
        const std::string tied = std::to_string(round + 1);
        ExpectPage(fmt::format("Round {}", round + 1), tied.c_str(), tied.c_str());
        EXPECT_THAT(TextsOf("answerText"), ElementsAre(said[static_cast<std::size_t>(round)], "Lion")) << round;
        if (round > 0) {
            Tap("previousRound");
        }
    }

    Tap("back");
    ExpectMenu();
    // Leaving as soon as it lets the player, while it may still be making pages.
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
    Tap("back");
    ExpectMenu();
    ExpectNoUi("Game.ResultScreen");
}

// A page takes more than a frame to make whole, so the page in view comes with its action and its middle comes over
// the next frames: the answers of a played round, or the call to play one. What the page does not show is not made.
TEST_F(ResultScreenTest, ThePageInViewComesWithItsActionAndMakesOnlyWhatItShows) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played" : "to play");
        const MatchPtr match = MatchWithScores({{played ? 4 : unplayed, 3}});
        if (played) {
            match->rounds[0]->FindPlayer()->answers = {Said("Lion", 4)};
        }
        Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
        WaitFor("the result screen", [this] { return !Ui().FindPresent<ResultScreen>().empty(); });
        const Node& screen = Ui().FindPresent<ResultScreen>()[0]->GetNode();
        WaitFor("the page", [&] { return screen.Find("roundTitle") != nullptr; });
        EXPECT_NE(screen.Find(played ? "waitOpponent" : "playRound"), nullptr);

        ExpectText(played ? "Lion" : "Your turn!");
        EXPECT_EQ(screen.Find(played ? "notPlayedPanel" : "playedPanel"), nullptr);
        for (const char* action : {"funBoringButtons", "continueRound", played ? "playRound" : "waitOpponent"}) {
            EXPECT_EQ(screen.Find(action), nullptr) << action;
        }
        Wait(1s);
        PressBack();
        ExpectMenu();
    }
}

// Its entrance waits for the page in view; until then the menu shows through it as it was, with no flash of the bare
// screen.
TEST_F(ResultScreenTest, TheScreenStaysUnseenUntilItsPageComes) {
    const MatchPtr match = MatchWithScores({{5, 2}});
    ExpectMenu();
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
    int unseen = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        Shot(fmt::format("result-opening-{}", frame));
        const auto present = Ui().FindPresent<ResultScreen>();
        if (!present.empty() && present[0]->GetNode().Find("roundTitle")) {
            break;
        }
        if (!present.empty()) {
            EXPECT_EQ(present[0]->GetNode().Alpha(), 0) << frame;
            ++unseen;
        }
    }
    EXPECT_GT(unseen, 0) << "the page came with the screen";
    WaitFor("the screen to fade in", [&] { return Ui().FindPresent<ResultScreen>()[0]->GetNode().Alpha() == 1; });
}

// The player soon pages on, so the page after the one in view comes before that page's rows, and the turn to it finds
// it made.
TEST_F(ResultScreenTest, ThePageAfterTheOneInViewComesBeforeItsRows) {
    const MatchPtr match = MatchWithScores({{5, 2}, {1, 4}, {3, unplayed}});
    match->rounds[0]->FindPlayer()->answers = {Said("Lion", 5)};
    UseUpEachFramesShare();
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
    const Node& screen = ResultScreenOnceThere();
    RunFramesUntil("row", [&screen] { return screen.Find("answerText") != nullptr; });
    // Later pages may have come as well in the frame of the first row.
    EXPECT_GE(screen.FindAll("roundTitle").size(), 2U);
    ExpectPage("Round 1", "1", "0");
}

// A dialog over the result comes in the frame after it, as a reward's does. The page in view, when it has not come in
// the frames' spare time within a few frames, is made at once only in a frame that makes no screen or dialog, so that
// two large templates never share one. Here each of the first frames makes a dialog, and the page never comes in the
// spare time: the frames have none, and the little that the incubation still gets goes to newer copies.
TEST_F(ResultScreenTest, ThePageInViewLeavesAFrameThatMakesADialogAlone) {
    const MatchPtr match = MatchWithScores({{5, 2}});
    UseUpEachFramesShare();
    Object listener;
    // Before the frame's incubation, and from the frame in which the screen's setup has begun the page.
    Engine::Get().onFrameEnd.Connect(&listener, [this, &listener] {
        for (int copy = 0; copy < 3 && !Ui().FindPresent<ResultScreen>().empty(); ++copy) {
            Templates::Get().InstantiateLater("RoundPanel", Engine::Get().Canvas(),
                                              {&listener, [](Node& made) { made.Destroy(); }});
        }
    });
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
    const Node& screen = ResultScreenOnceThere();
    const auto pageShown = [&screen] { return screen.Find("roundTitle") != nullptr; };
    // A page made in a frame's own work is there by the frame's end and was not at its start; one made in the spare
    // time comes after the frame's end.
    bool shownAtStart = false;
    std::vector<std::string> madeAtOnce;
    Engine::Get().onFrameStart.Connect(&listener, [&] { shownAtStart = pageShown(); });
    Engine::Get().onFrameEnd.Connect(&listener, [&] {
        if (!shownAtStart && pageShown()) {
            madeAtOnce.push_back(Ui().MadeUIThisFrame() ? "beside a dialog" : "alone");
        }
    });
    for (int frame = 0; frame < 8 && !pageShown(); ++frame) {
        Ui().Show<StandardConfirmDialog>(StandardConfirm{.message = "Sure?"});
        RunFrames(1);
    }
    EXPECT_FALSE(pageShown());
    RunFramesUntil("page", pageShown);
    EXPECT_THAT(madeAtOnce, ElementsAre("alone"));
}

TEST_F(ResultScreenTest, ARoundIsRevealedForOneStarOnce) {
    Items().Set(ItemId::Star, 1);
    const MatchPtr match = MatchWithScores({{5, unplayed}});
    Open(match->id);
    for (int look = 0; look < 2; ++look) {
        Tap("revealAnswers");
        ExpectUi("Game.RevelationDialog");
        // The back key is heard while the list is still coming in, too.
        Wait(look == 0 ? 0.5s : 3s);
        PressBack();
        ExpectNoUi("Game.RevelationDialog");
        EXPECT_EQ(Items().GetItemQuantity(ItemId::Star), 0);
    }
    Relaunch();
    Boot();
    EXPECT_TRUE(Matches().GetUserMatch(match->id)->GetOrCreateRound(0).revealed);
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Star), 0);
}

TEST_F(ResultScreenTest, ARevealTheDiskRefusesShowsNothingAndCostsNothing) {
    Items().Set(ItemId::Star, 1);
    Items().Save();
    const MatchPtr match = MatchWithScores({{5, unplayed}});
    Open(match->id);
    {
        const auto fault = FullDiskWithoutJournal();
        Tap("revealAnswers");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(SeesUi("Game.RevelationDialog"));
        EXPECT_EQ(Items().GetItemQuantity(ItemId::Star), 1);
        EXPECT_FALSE(Matches().GetUserMatch(match->id)->GetOrCreateRound(0).revealed);
    }
    FailedWrites::Get().Retry();
    Relaunch();
    Boot();
    EXPECT_FALSE(Matches().GetUserMatch(match->id)->GetOrCreateRound(0).revealed);
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Star), 1);
}

TEST_F(ResultScreenTest, ResigningLeadsThroughTheGameOverScreenToOneResultScreen) {
    const MatchPtr match = MatchWithScores({{5, 2}, {unplayed, unplayed}});
    Open(match->id);
    Tap("resign");
    Tap("No");
    EXPECT_FALSE(Match(match->id).isOver());
    Tap("resign");
    Tap("Yes");
    ExpectUi("Game.GameOverScreen");
    Tap("continue");
    ExpectNoUi("Game.GameOverScreen");
    EXPECT_EQ(Match(match->id).GetResult(), Result::Resign);
    EXPECT_EQ(Ui().FindPresent<ResultScreen>().size(), 1U);
}

TEST_F(ResultScreenTest, AMatchThatIsGoneLeadsBackToTheMenu) {
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = "gone"});
    Wait(3s);
    ExpectNoUi("Game.ResultScreen");
    ExpectMenu();

    Ui().Show<GameOverScreen>(std::string("gone"));
    Wait(3s);
    ExpectNoUi("Game.GameOverScreen");
    ExpectMenu();
}

TEST_F(ResultScreenTest, TheFirstRoundIsRewardedOnceAndOnlyWhenThePlayerHasPlayedIt) {
    Saved<UserStatistic>().statistic->hasPlayFirstMatch = false;
    Saved<UserStatistic>().Save();
    const auto coins = [this] { return Service<IInventory>().GetItemQuantity(ItemId::Coins); };
    const int before = coins();
    Open(MatchWithScores({{unplayed, 3}})->id);
    ExpectNoUi("Game.RewardDialog");
    PressBack();
    ExpectMenu();

    const MatchPtr played = MatchWithScores({{3, unplayed}});
    Open(played->id);
    ExpectUi("Game.RewardDialog");
    ExpectText("Here's a gift to get you going.");
    Shot("first-round-reward");
    EXPECT_EQ(coins(), before + 25);

    Relaunch();
    Boot();
    ExpectMenu();
    Open(played->id);
    ExpectNoUi("Game.RewardDialog");
    EXPECT_EQ(coins(), before + 25);
}

TEST_F(ResultScreenTest, InDebugModeARoundTakesAnotherCategoryUntilSomebodyHasPlayedIt) {
    DebugMode::SetDebugEnable(true);
    const MatchPtr match = MatchWithScores({{unplayed, unplayed}});
    const std::string before = match->rounds[0]->categoryId;
    Open(match->id);
    Tap("swapCategory");
    ExpectUi(CategoryListParameter::screenName);
    const CategoryListUI& list = *FindObjectOfType<CategoryListUI>();
    ASSERT_GT(list.Shown().size(), 1U);
    const CategoryPtr chosen = list.Shown()[list.Shown()[0]->id == before ? 1 : 0];
    Tap("search");
    Type(chosen->id);
    WaitFor("the one row", [&] { return list.Shown().size() == 1; });
    Tap("playRow");
    ExpectNoUi(CategoryListParameter::screenName);
    ExpectText(chosen->PublicName());
    Relaunch();
    Boot();
    ExpectMenu();
    EXPECT_EQ(Saved<UserMatch>().FindMatch(match->id)->rounds[0]->categoryId, chosen->id);

    const MatchPtr played = MatchWithScores({{3, unplayed}});
    Open(played->id);
    Tap("swapCategory");
    ExpectUi(CategoryListParameter::screenName);
    EXPECT_EQ(FindObjectOfType<CategoryListUI>()->Shown().size(), 1U);
    DebugMode::SetDebugEnable(false);
}

} // namespace

} // namespace plinkary
