/*
 * Follows a round from its announcement through the dialogs that can hold it up to the moment the
 * field opens, and for some modes on to the scores. A test prepares the match, its modes or the
 * tutorial record, shows the round, and answers each dialog in turn. While a dialog holds the
 * round, controller->category stays null and the clock does not run, which is how the tests tell
 * that it has not begun. One test looks at the final result, and the last one checks the letter
 * die's data without a game.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "round/match/UserMatch.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/IPlayerDirectory.h"
#include "round/screen/dice/DiceData.h"
#include "round/screen/dice/RoundLetterDialog.h"
#include "round/tutorial/FTUEData.h"
#include "support/game/RoundScreenTest.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FakePlayers final : IPlayerDirectory {
    // Gives the same answer for any user; a test changes the flag to turn its opponent into a
    // friend.
    bool IsFriend(const std::string&) const override { return friends; }
    void RequestProfile(const std::string& userId, Callback<const Profile&> onSuccess) override {
        // Answers before RequestProfile returns, so the name is there without waiting.
        onSuccess(Profile{.id = userId, .name = "Name of " + userId});
    }

    bool friends = false;
};

class RoundStartTest : public RoundScreenTest {
protected:
    void SetUp() override {
        RoundScreenTest::SetUp();
        Container::Global().Bind<IPlayerDirectory>(players);
    }

    // Moves the match on by two rounds and returns the entry in the category table itself, so a
    // test can change the letters before the round is shown.
    Category& ReachBonusRound() {
        NextRound("ID_AN_009");
        NextRound("ID_FD_025_P");
        return *Table<CategoryDB>().GetCategoryById("ID_FD_025_P");
    }

    void UnlockExtraTimeInTheTutorial() {
        // Lists the current match as a tutorial match, so match must keep its id afterwards.
        Record<FTUEData>().ftueMatchIds = {match->id};
        Record<FTUEData>().powerUpUnlocked = {"TimeBonus"};
    }

    const std::shared_ptr<FakePlayers> players = std::make_shared<FakePlayers>();
};

TEST_F(RoundStartTest, ATopicMatchGetsItsDefaultModesAndOpensWithTheAnnouncement) {
    controller->gameModeMasterData.CloneGameMode(Table<GameModeConfig>().gameModes);
    match->SetupTopic("food", "you");
    ShowRound();
    ExpectUi("Game.JoiningVersusGameAnnouncement");
    Wait(1s);
    Shot("announcement");
    EXPECT_EQ(TextOf("roundNumber"), "ROUND 1");
    // The match was set up with "food", yet the round's category belongs to Animals.
    EXPECT_EQ(TextOf("topicName"), "Animals") << "The category's topic goes before the match's";
    EXPECT_EQ(TextOf("ownerName"), "Name of you");
    EXPECT_EQ(controller->category, nullptr);

    WaitForField();
    EXPECT_NE(match->gameModeData.Find<QuickDrawBonusMode>(), nullptr);
    EXPECT_EQ(match->gameModeData.Find<LetterRoundBonusMode>(), nullptr) << "It is not enabled";
    EXPECT_FALSE(CanTap("extraTime"));
    // The button is closed when the round opens and has to become usable as the clock runs on.
    Wait(10.5s);
    EXPECT_TRUE(CanTap("extraTime"));
}

// Uses the base fixture, without the fake directory: the name comes from the match's own first
// player, and its markup must appear as plain characters.
TEST_F(RoundScreenTest, ThePlayersOwnTopicIsAnnouncedWithTheirName) {
    match->players[0]->name = "<b>Ann</b>";
    match->SetupTopic("animals", "me");
    ShowRound();
    ExpectUi("Game.CreatingVersusGameAnnouncement");
    EXPECT_EQ(TextOf("ownerName"), "<b>Ann</b>");
}

TEST_F(RoundStartTest, ChosenModesAllPayAndFindingEveryAnswerEndsTheRound) {
    // Cut to four so that the four answers entered below are the whole category.
    Table<CategoryDB>().GetCategoryById("ID_AN_009")->answers.resize(4);
    controller->gameModeMasterData.CloneGameMode(Table<GameModeConfig>().gameModes);
    // The arcade meter would drain below its first level while the test looks at the badges.
    const auto arcade = controller->gameModeMasterData.Find<ArcadeComboBonusMode>();
    arcade->decayRateMin = arcade->decayRateMax = 0;
    AddMode<LetterRoundBonusMode>();
    Record<UserMatch>().enableModeSelect = true;
    ShowRound();
    for (const char* control : {"comboMeter", "precisionBonus", "bonusRound"}) {
        Tap(control);
    }
    Wait(0.3s);
    Shot("modes");
    Tap("start");
    WaitForField();
    EXPECT_EQ(match->gameModeData.Find<LetterRoundBonusMode>(), nullptr);

    Enter("lion");
    Enter("zebra");
    // Two answers in a row pay a combo of 7; the third takes over that row and the total moves on
    // as +9.
    ExpectText("+7");
    Enter("giraffe");
    Wait(1s);
    Shot("round_combo");
    EXPECT_THAT(TextsOf("comboScore"), ElementsAre("+9")) << "The third answer took the first combo's row";
    EXPECT_THAT(TextsOf("quickDrawScore"), ElementsAre("+5", "+3", "+1"));

    Enter("elephant");
    // Elephant is the fourth and last answer, so the round ends by itself, once, with time still
    // on the clock.
    EXPECT_EQ(timesEnded, 1);
    EXPECT_EQ(controller->BonusScores().size(), 4u);
    for (const auto& bonus : controller->BonusScores()) {
        EXPECT_GT(bonus->GetTotalScore(), 0);
    }
}

TEST_F(RoundStartTest, ALetterRoundWaitsForTheDieAndStartsEachEntryWithItsLetter) {
    std::vector<std::string> started;
    Service<GameEventManager>().Listen({this, [&](int, const Param& id) { started.push_back(id.Text()); }},
                                       {GameEvent::Game::Start_Round});
    auto& mode = AddMode<LetterRoundBonusMode>();
    mode.letterRoundIndex = 0;
    mode.letter = "P";
    ShowRound();
    ExpectText("Every answer must start with P");
    Wait(2s);
    Shot("letter_dialog");
    // The start event goes out while the dialog is still open, before the controller has its
    // category.
    EXPECT_THAT(started, ElementsAre(match->LastRound()->categoryId));
    EXPECT_EQ(controller->category, nullptr);

    Tap("ok");
    WaitForField();
    // The full 45 seconds are left: the time spent in the dialog costs the player nothing.
    EXPECT_EQ(SecondsShown(), 45);
    const Node* const die = Screen().GetNode().Find("rolledDie");
    ASSERT_NE(die, nullptr) << "The rolled die stays beside the field";
    EXPECT_TRUE(die->IsActiveInHierarchy());
    // The field already holds the "P", so the first character is left out; typing the whole answer
    // would double it.
    Enter(controller->category->answers[0].answer.substr(1));
    EXPECT_TRUE(controller->AnswerViewModels().at(0).isValidAnswer());
    EXPECT_EQ(TextOf("answerInput"), "P");
}

TEST_F(RoundStartTest, ALetterDialogAlreadyOpenLetsTheRoundStartWithoutASecond) {
    auto& mode = AddMode<LetterRoundBonusMode>();
    mode.letterRoundIndex = 0;
    mode.letter = "P";
    // Opened with another letter and never closed here: the round must start beside it rather than
    // wait or open a second one.
    Service<UIManager>().Show<RoundLetterDialog>(RoundLetterDialog::Parameter{"q"});
    ExpectUi("Game.RoundLetterDialog");
    ShowRound();
    WaitFor("the round's start", [this] { return controller->category != nullptr; });
    EXPECT_EQ(Service<UIManager>().FindPresent<RoundLetterDialog>().size(), 1U);
}

TEST_F(RoundStartTest, TheFreeStyleLetterRaisesTheScoreOnItsAnswersRow) {
    match->LastRound()->FindOpponent()->played = true;
    auto& mode = AddMode<FreeStyleLetterRoundMode>();
    mode.letterRoundIndex = 0;
    mode.letter = "z";
    ShowRound();
    ExpectText("Answers starting with Z");
    // The back key dismisses this announcement and lets the round go on.
    PressBack();
    WaitForField();
    Enter("lion");
    Enter("zebra");
    Wait(0.4s);
    Shot("round_letter");
    // The bonus is part of Zebra's own score, not a badge beside it, and Lion keeps its plain 10.
    EXPECT_THAT(TextsOf("score"), ElementsAre("+10", "+50"));
}

TEST_F(RoundStartTest, ABonusRoundStartsOnlyAfterItsIntroAndTheTutorialsExplanation) {
    ReachBonusRound().potentialLetters = "p,q";
    UnlockExtraTimeInTheTutorial();
    ShowRound();
    Wait(4s);
    Shot("bonus_banner");
    ExpectText("Every answer must start with P");
    // Longer than a whole round of 45 seconds, so a clock running behind the dialog would show.
    Wait(50s);
    Shot("bonus_title");
    EXPECT_EQ(controller->category, nullptr);
    Tap("ok");

    ExpectUi("Game.PowerUpExplainDialog");
    Wait(5s);
    Shot("explain");
    // The button being explained cannot be used until the explanation is closed.
    EXPECT_FALSE(CanTap("extraTime"));
    Tap("gotIt");
    WaitForField();
    EXPECT_EQ(SecondsShown(), 45);
    EXPECT_EQ(TextOf("answerInput"), "P");
    // The explanation is recorded as shown under the same name by which the power-up was unlocked.
    EXPECT_THAT(Record<FTUEData>().powerUpUnlockedDialogShown, ElementsAre("TimeBonus"));
}

TEST_F(RoundStartTest, TheIntroOfALetterOnlyCategoryCanBeAnsweredAfterAQuit) {
    Category& category = ReachBonusRound();
    // With no potential letters the intro has to fall back on the category's own letter. "ñ" takes
    // two bytes in UTF-8, so its capital cannot be made byte by byte.
    category.potentialLetters.clear();
    category.letter = "ñ";
    ShowRound();
    ExpectText("Every answer must start with Ñ");
    PressBack();
    Tap("ok");
    Wait(2s);
    // Quitting and answering the intro could each end the round; it must be counted once.
    EXPECT_EQ(timesEnded, 1);
}

TEST_F(RoundStartTest, ATutorialMatchAgainstAFriendExplainsNothing) {
    UnlockExtraTimeInTheTutorial();
    players->friends = true;
    StartRound();
    EXPECT_THAT(Record<FTUEData>().powerUpUnlockedDialogShown, IsEmpty());
}

TEST_F(RoundStartTest, ATournamentRoundHasNoPowerUps) {
    match->IsTournamentMatch = true;
    StartRound();
    EXPECT_FALSE(CanTap("extraAnswer"));
}

TEST_F(RoundStartTest, TheEndGameScreenCountsRoundsWon) {
    match->players[0]->name = "Ann";
    match->players[1]->name = "Bob";
    // Filled in before NextRound, after which LastRound would be a different round. The opponent's
    // 10 points against none win this one, and the new round, with no answers yet, counts for
    // nobody: 0 - 1.
    AnswerViewModel& answer = match->LastRound()->FindOpponent()->answers.emplace_back();
    answer.state = AnswerViewModel::State::correct;
    answer.score = 10;
    NextRound("ID_AN_009");
    Service<UIManager>().Show("Game.EndGameScreen", match);
    ExpectText("Match is over!\nAnn vs Bob\n0 - 1");
}

class SmallFrenchPhoneTest : public RoundStartTest {
protected:
    SmallFrenchPhoneTest() {
        // French on the narrow screen leaves long texts little room. Both options are set in the
        // constructor, ahead of SetUp.
        options.language = "fr";
        options.size = WindowSize{320, 568};
    }

    void ExpectToFit(const std::string& shot) {
        // Waits first, so that the check sees the dialog in place and not on its way in.
        Wait(1.4s);
        Shot("french_" + shot);
        ExpectNothingCut();
    }
};

TEST_F(SmallFrenchPhoneTest, TheWayIntoARoundFits) {
    ReachBonusRound();
    match->SetupTopic("food", "you");
    UnlockExtraTimeInTheTutorial();
    ShowRound();
    ExpectUi("Game.NewRoundVersusGameAnnouncement");
    ExpectToFit("announcement");
    WaitFor("the title", [this] { return CanTap("ok"); });
    ExpectToFit("bonus");
    Tap("ok");
    ExpectToFit("explain");
    Tap("gotIt");
    ExpectToFit("round");
    // Opened directly over the running round, as this way in does not pass through it.
    Service<UIManager>().Show("Game.GameModeSelectDialog", Handle(controller.get()));
    ExpectToFit("modes");
}

TEST(DiceDataTest, ALetterIsPrintedOnTheFaceThatItsRotationShows) {
    const DiceData data = DiceData::Alphabet();
    // Six letters to a die: Z is the 26th, on the fifth die, which starts at Y and wraps round to
    // A after Z. It is the second face there, as B is on the first die, so both need the same
    // rotation.
    EXPECT_THAT(data.FacesFor("z"), ElementsAre("Y", "Z", "A", "B", "C", "D"));
    EXPECT_EQ(data.GetRotation("z"), data.GetRotation("B"));
    // A letter outside the alphabet is put on the first face, which shows without any rotation.
    EXPECT_EQ(data.FacesFor("ñ").front(), "Ñ");
    EXPECT_EQ(data.GetRotation("ñ"), Vector3{});
}

} // namespace
} // namespace plinkary
