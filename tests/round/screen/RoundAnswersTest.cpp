/*
 * Plays rounds on the real screen by typing answers, then compares the rows, scores and badges
 * shown with what the controller holds. Most tests add bonus modes first, start the round, enter a
 * few answers and wait for the animations before reading the list. Paid adds up the controller's
 * side and Shown the screen's, so a total that was paid but wiped from the list makes the two
 * differ. Changes to the category table, the held items and the debug flag come before the round
 * starts, because the screen is built from them.
 */
#include "content/localization/LocalizationSystem.h"
#include "core/debug/DebugMode.h"
#include "core/inventory/GameItem.h"
#include "engine/window/Viewport.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/answers/AnswerView.h"
#include "round/screen/reveal/RevelationDialog.h"
#include "support/game/RoundScreenTest.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoundAnswersTest : public RoundScreenTest {
protected:
    Category& Animals() { return *Table<CategoryDB>().GetCategoryById("ID_AN_009"); }

    // Adds the answers' own scores to the totals of the bonuses, which the controller keeps apart
    // from them.
    int Paid() const {
        int paid = 0;
        for (const AnswerViewModel& answer : controller->AnswerViewModels()) {
            paid += answer.getScore();
        }
        for (const auto& bonus : controller->BonusScores()) {
            paid += bonus->GetTotalScore();
        }
        return paid;
    }
    /// Every score, badge and combo total on the list.
    int Shown() {
        int shown = 0;
        for (const char* name : {"score", "quickDrawScore", "arcadeScore", "comboScore"}) {
            for (const std::string& text : TextsOf(name)) {
                // The labels carry a sign, as in "+10"; stoi accepts a leading plus, and a wrong
                // answer's "0" adds nothing.
                shown += std::stoi(text);
            }
        }
        return shown;
    }
};

TEST_F(RoundAnswersTest, ATypoScoresAtOnceAndARepeatOnlyPointsAtItsRow) {
    // Set before the round starts, to let "elephnat" pass as Elephant.
    Animals().spellcheck_sensitivity = 0.25f;
    StartRound();
    EXPECT_EQ(TextOf("categoryTitle"), "Wild animals of Africa");
    Shot("round_empty");

    Enter("elephnat");
    EXPECT_THAT(TextsOf("answer"), ElementsAre("Elephant"));
    ExpectText("+10");

    // Elephant is among the two answers skipped, so none of these sixteen is a repeat. With it
    // they make the 17 rows expected below, the last being answers[17].
    for (const Answer& answer : Animals().answers | std::views::drop(2) | std::views::take(16)) {
        Enter(answer.answer);
    }
    // The list has followed its end, so the newest row is in view and the first is not.
    EXPECT_TRUE(Sees(Animals().answers[17].answer));
    EXPECT_FALSE(Sees("Elephant"));
    Enter("elephant");
    EXPECT_TRUE(Sees("Elephant"));
    // The repeat scrolls back to its row without adding one, and the field is emptied so that its
    // prompt shows again.
    EXPECT_EQ(controller->AnswerViewModels().size(), 17u);
    EXPECT_EQ(TextOf("answerInput"), "Type an answer");

    // The repeat blinks its own row: it fades out and back while its neighbours and the scores stay.
    std::vector<std::string> others = TextsOf("answer");
    // A faded row drops out of TextsOf, so during the blink the list must equal the one taken
    // before it, less Elephant.
    std::erase(others, "Elephant");
    const std::vector<std::string> scores = TextsOf("score");
    WaitFor("the row to fade", [this] { return !Sees("Elephant"); });
    EXPECT_EQ(TextsOf("answer"), others);
    EXPECT_EQ(TextsOf("score"), scores);
    WaitFor("the row to come back", [this] { return Sees("Elephant"); });
    EXPECT_EQ(TextsOf("score"), scores);
}

TEST_F(RoundAnswersTest, AsTheScreenLeavesTheRowsInViewSlideOutAndTheOthersAreGoneAtOnce) {
    StartRound();
    for (const Answer& answer : Animals().answers | std::views::take(16)) {
        Enter(answer.answer);
    }
    Wait(1s);
    const Node& first = Screen().Answers().FindRow(controller->AnswerViewModels().front())->GetNode();
    const Node& newest = Screen().Answers().LastAnswerRow()->GetNode();
    // An assertion, since the rest of the test means nothing unless the first row really is out of
    // view.
    ASSERT_FALSE(Sees(Animals().answers[0].answer)) << "the board is taller than its view";
    // Rows share this x while at rest, so it serves as the reference for both the row that slides
    // and the one that stays.
    const float rest = newest.LocalPosition().x;

    // Past the cue at which the rows leave, and before the screen itself has gone.
    Screen().Hide();
    Wait(0.7s);
    EXPECT_LT(newest.LocalPosition().x, rest);
    EXPECT_LT(newest.Alpha(), 1);
    // Out of view it does not play, but it would show were the view to grow over it now.
    EXPECT_EQ(first.LocalPosition().x, rest);
    EXPECT_EQ(first.Alpha(), 0);
}

TEST_F(RoundAnswersTest, KeysTypedWhileTheIntroPlaysAreKeptUntilTheClockRuns) {
    AddMode<QuickDrawBonusMode>();
    ShowRound();
    WaitFor("the category", [this] { return Sees("Wild animals of Africa"); });
    ASSERT_FALSE(GetDriver().CanType()) << "The field is not open yet";
    // Backspace has to work on keys that are still being held back: "lionn" becomes "lion".
    GetDriver().Type("lionn");
    GetDriver().Press(DriverKey::Backspace);
    GetDriver().Press(DriverKey::Enter);
    // The second return key ends an empty answer, which must not become an entry: two answers, not
    // three, are awaited below.
    GetDriver().Press(DriverKey::Enter);
    GetDriver().Type("zebra");
    GetDriver().Press(DriverKey::Enter);
    GetDriver().Type("gira");
    EXPECT_EQ(TextOf("answerInput"), "gira") << "Each return key ends an answer, rather than running into the next";
    EXPECT_THAT(controller->AnswerViewModels(), IsEmpty()) << "Nothing is submitted before the clock runs";

    WaitForField();
    WaitFor("the answers typed ahead", [this] { return controller->AnswerViewModels().size() == 2; });
    EXPECT_THAT(TextsOf("answer"), ElementsAre("Lion", "Zebra"));
    Wait(1s);
    EXPECT_THAT(TextsOf("quickDrawScore"), ElementsAre("+5", "+3")) << "They count as the quickest of the round";
    EXPECT_EQ(TextOf("answerInput"), "gira");
    // The unfinished "gira" survives the opening of the field, so the rest of the word completes
    // it instead of starting a new answer.
    GetDriver().Type("ffe");
    GetDriver().Press(DriverKey::Enter);
    EXPECT_THAT(TextsOf("answer"), ElementsAre("Lion", "Zebra", "Giraffe"));
}

TEST_F(RoundAnswersTest, OddInputIsJudgedAndShownAsPlainText) {
    StartRound();
    // Empty and blank input is dropped without a row, unlike a wrong word, which gets one with a
    // score of 0.
    Enter("");
    Enter("   ");
    EXPECT_THAT(controller->AnswerViewModels(), IsEmpty());

    Type("<b>zzz</b>");
    Tap("submit");
    EXPECT_THAT(TextsOf("answer"), ElementsAre("<b>zzz</b>"));

    // Handed straight to OnSubmit, past the field: a very long word, bytes that are not valid
    // UTF-8, and characters of four bytes each. Each gets a row, so with the markup above there
    // are four zeros before Lion's "+10".
    for (const std::string& text : {std::string(100'000, 'q'), std::string("\xFF\xC3 x"), std::string("🦁🦁 y")}) {
        Screen().OnSubmit(text);
    }
    Enter("lion");
    ExpectText("+10");
    EXPECT_THAT(TextsOf("score"), ElementsAre("0", "0", "0", "0", "+10"));
}

TEST_F(RoundAnswersTest, ABlackListedAnswerGetsNoRowAndLaterBadgesStillFindTheirs) {
    AddMode<QuickDrawBonusMode>();
    StartRound();
    Enter("shit");
    Enter("lion");
    Wait(1s);
    EXPECT_THAT(TextsOf("answer"), ElementsAre("Lion"));
    // Lion still earns the "+5" of the first quick answer, so the black-listed word has not used
    // up that place.
    EXPECT_THAT(TextsOf("quickDrawScore"), ElementsAre("+5"));
}

// An answer that takes over a combo's row counts as one more entry, so the stripes no longer alternate in a streak.
TEST_F(RoundAnswersTest, AnAnswerOnACombosRowCountsOnceMoreTowardsTheStripes) {
    AddMode<ComboBonusMode>();
    StartRound();
    for (const char* answer : {"lion", "zebra", "giraffe", "okapi"}) {
        Enter(answer);
    }
    Wait(1s);
    std::vector<bool> striped;
    for (const AnswerView* row : Screen().GetNode().Require("answers").GetComponentsInChildren<AnswerView>()) {
        // A combo's total is drawn by an AnswerView as well; such rows are left out, so that
        // striped has one entry for each answer.
        if (!row->IsShowAsCombo()) {
            striped.push_back(row->GetNode().Get<bool>("alternative"));
        }
    }
    // Plain alternation would give false, true, false, true; here the answers after the second all
    // have the stripe.
    EXPECT_THAT(striped, ElementsAre(false, true, true, true));
    // One total is left for the whole streak, because each further answer takes over the row of
    // the previous one. Three answers pay 9, four pay 11 and six pay 15: two more for each answer.
    EXPECT_THAT(TextsOf("comboScore"), ElementsAre("+11"));
    EXPECT_THAT(TextsOf("answer"), ElementsAre("Lion", "Zebra", "Giraffe", "Okapi"));
}

// The arcade combo pays a share of an answer's points once its meter is past the first level.
TEST_F(RoundAnswersTest, TheArcadeCombosMeterShowsAndEachShareItPaysStandsOnItsAnswer) {
    AddMode<ArcadeComboBonusMode>();
    StartRound();
    EXPECT_THAT(TextsOf("comboMultiplier"), ElementsAre("1x"));
    for (const char* answer : {"lion", "zebra", "giraffe", "hyena", "gazelle", "leopard"}) {
        Enter(answer);
    }
    Wait(1s);
    Shot("round_arcade");

    int paid = 0;
    for (const AnswerViewModel& answer : controller->AnswerViewModels()) {
        paid += answer.getScore();
    }
    for (const auto& bonus : controller->BonusScores()) {
        paid += bonus->GetTotalScore();
    }
    int shown = 0;
    // Limited to the two labels this mode can produce. Three of the six answers earn a share, and
    // these have to make up the difference between the plain scores and the sum paid.
    for (const char* name : {"score", "arcadeScore"}) {
        for (const std::string& text : TextsOf(name)) {
            shown += std::stoi(text);
        }
    }
    EXPECT_THAT(TextsOf("arcadeScore"), ElementsAre("+1", "+2", "+1"));
    EXPECT_EQ(shown, paid);
}

// An answer's badges are made after its own frame, in whichever order: each still appears, quick draw first.
TEST_F(RoundAnswersTest, AnAnswersBadgesAppearBeforeItsScoreQuickDrawFirst) {
    AddMode<QuickDrawBonusMode>();
    AddMode<ArcadeComboBonusMode>();
    StartRound();
    for (const char* answer : {"lion", "zebra", "giraffe", "hyena"}) {
        Enter(answer);
    }
    Wait(1s);
    const std::vector<Node*> arcade = Screen().GetNode().FindAll("arcadeScore");
    // The next lines index the result; four answers are just enough for a single share.
    ASSERT_EQ(arcade.size(), 1u);
    std::vector<std::string> row;
    // Goes from the badge up to its row and reads the children in order, as that order is what
    // places quick draw before the arcade share.
    for (const Node* child : arcade[0]->Parent()->Children()) {
        row.push_back(child->Name());
    }
    EXPECT_THAT(row, ElementsAre("", "answer", "quickDrawScore", "arcadeScore", "scoreSlot"));
    for (const char* badge : {"quickDrawScore", "arcadeScore"}) {
        for (const Node* node : Screen().GetNode().FindAll(badge)) {
            // A badge that never faded in would still exist as a node with the right text, so its
            // opacity is checked as well.
            EXPECT_GT(node->Get<float>("opacity"), 0.9f) << badge << " never appeared";
        }
    }
    EXPECT_THAT(TextsOf("quickDrawScore"), ElementsAre("+5", "+3", "+1", "+1"));
    EXPECT_THAT(TextsOf("arcadeScore"), ElementsAre("+1"));
}

// A combo's total stands on the row after its last answer. A break that makes no row of its own, a repeat or a
// black-listed word, must not let the next answer take that row over and wipe the total from the list.
struct ComboEnd {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Entered after three answers in a row. It ends the streak, except for "okapi", which is
    // correct and carries it on to six.
    const char* breaker;
    // The total of the streak under test: +9 for three answers, +15 when all six count.
    const char* total;
};

class EveryPointPaidStandsOnTheList : public RoundAnswersTest, public testing::WithParamInterface<ComboEnd> {};

TEST_P(EveryPointPaidStandsOnTheList, WhicheverWayTheComboEnds) {
    AddMode<QuickDrawBonusMode>();
    AddMode<ComboBonusMode>();
    AddMode<ArcadeComboBonusMode>();
    StartRound();
    // The two answers after the breaker are what could take over the row on which the total
    // stands.
    for (const char* answer : {"lion", "zebra", "giraffe", GetParam().breaker, "hyena", "gazelle"}) {
        Enter(answer);
    }
    Wait(1s);
    // Contains rather than an exact list, since the last two answers can form a combo of their own
    // with a second total.
    EXPECT_THAT(TextsOf("comboScore"), testing::Contains(GetParam().total));
    EXPECT_EQ(Shown(), Paid());
}

INSTANTIATE_TEST_SUITE_P(RoundAnswersTest, EveryPointPaidStandsOnTheList,
                         testing::Values(ComboEnd{"Repeat", "lion", "+9"}, ComboEnd{"BlackListed", "shit", "+9"},
                                         ComboEnd{"Wrong", "teapot", "+9"}, ComboEnd{"Unbroken", "okapi", "+15"}),
                         [](const testing::TestParamInfo<ComboEnd>& info) { return std::string(info.param.name); });

TEST_F(RoundAnswersTest, TheExtraAnswerIsSoldOnlyWhileTheRoundRuns) {
    SetHeld(ItemId::ExtraAnswer, 0);
    // The price is 30: 70 coins leave the 40 shown below.
    SetHeld(ItemId::Coins, 70);
    StartRound();
    Tap("extraAnswer");
    EXPECT_TRUE(Sees("???"));
    ExpectText(controller->AnswerViewModels().at(0).answer);
    EXPECT_EQ(TextOf("currency"), "40");
    EXPECT_TRUE(GetDriver().CanType());

    controller->RequestEndRound();
    // The 40 coins left would pay for another, so it is the end of the round that closes the
    // button.
    EXPECT_FALSE(CanTap("extraAnswer"));
}

TEST_F(RoundAnswersTest, TestersPickAnAnswerFromTheListOfAll) {
    DebugMode::SetDebugEnable(true);
    // Leaves Lion alone in the category, so "expand" can only open its synonyms.
    Animals().answers.resize(1);
    StartRound();
    Tap("revealAnswers");
    Tap("expand");
    Tap("lions");
    WaitForField();
    // The picked synonym lands in the field as if typed and still has to be submitted.
    EXPECT_EQ(TextOf("answerInput"), "lions");
}

TEST_F(RoundAnswersTest, TheTestersCoinButtonIsNamedInThePlayersLanguage) {
    DebugMode::SetDebugEnable(true);
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    SetHeld(ItemId::Coins, 0);
    StartRound();
    EXPECT_EQ(TextOf("addCoins"), "Ajouter des pièces");
    Tap("addCoins");
    EXPECT_EQ(Held(ItemId::Coins), 30);
}

TEST_F(RoundAnswersTest, TheListOfAllAnswersGoesByRarityAndKeepsSynonymsFromPlayers) {
    // The last number is the rarity, given out of order here. Each step is worth ten points more:
    // 0 gives +10 and 3 gives +40.
    Animals().answers = {{"Okapi", {}, 2}, {"Lion", {"lions"}, 0}, {"Eland", {}, 3}, {"Impala", {}, 1}};
    Service<UIManager>().Show<RevelationDialog>(
        RevelationUIData{.category = Table<CategoryDB>().GetCategoryById("ID_AN_009")});
    Wait(3s);
    Shot("reveal");
    EXPECT_THAT(TextsOf("text"), ElementsAre("Lion", "Impala", "Okapi", "Eland"));
    EXPECT_THAT(TextsOf("score"), ElementsAre("+10", "+20", "+30", "+40"));
    // Debug mode is off, so "lions" stays off the list and the answers cannot be picked, unlike in
    // the testers' version.
    EXPECT_FALSE(CanTap("Lion"));
    Tap("back");
    ExpectNoUi("Game.RevelationDialog");
}

TEST_F(RoundAnswersTest, TheWordListToolCountsAnswersAndShowsBlackListedOnes) {
    controller->isWordListVerifyFlow = true;
    AddMode<DebugWordToolMode>();
    StartRound();
    Enter("okapi");
    Enter("shit");
    RunFrames(2);
    Shot("round_word_list");
    // The black-listed word gets a row in this flow, though it does not in a normal round, and it
    // counts neither as correct nor towards the total of 30, which is Okapi's.
    EXPECT_EQ(TextsOf("answer").size(), 2u);
    EXPECT_EQ(TextOf("correctAnswers"), "1");
    EXPECT_EQ(TextOf("totalScore"), "30");

    // Switching category has to clear the old rows and put the new category's letter into the
    // field.
    controller->RequestNewGameWordListTool(Table<CategoryDB>().GetCategoryById("ID_FD_025_P"));
    ExpectText("Foods starting with P");
    EXPECT_THAT(TextsOf("answer"), IsEmpty());
    EXPECT_EQ(TextOf("answerInput"), "P");
}

class RoundLayoutTest : public RoundScreenTest, public testing::WithParamInterface<WindowSize> {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so the size is known by the time
    // the fixture sets up.
    RoundLayoutTest() { options.size = GetParam(); }
};

TEST_P(RoundLayoutTest, TheFieldAndTheNewestAnswerStayAboveTheKeyboard) {
    const std::string width = std::to_string(GetParam().width);
    AddMode<QuickDrawBonusMode>();
    StartRound();
    for (const char* answer : {"lion", "okapi", "tiger", "meerkat", "zebra", "secretary bird"}) {
        Enter(answer);
    }
    Type("gir");
    Wait(1s);
    Shot("round_" + width);

    // Taken from the canvas, not the window, because the field's position below is in canvas
    // units.
    const float keyboard = Node::Canvas().Size().y * 0.44f;
    Viewport::Get().SetKeyboardHeight(keyboard);
    Wait(1s);
    Shot("round_keyboard_" + width);
    const Node& field = Screen().GetNode().Require("answerInput");
    // WorldPosition is the field's centre; half its height lower is the bottom edge, which has to
    // clear the keyboard.
    EXPECT_GT(field.WorldPosition().y - field.Size().y / 2, keyboard);
    EXPECT_TRUE(Sees("Secretary bird"));
    ExpectNothingCut();
}

INSTANTIATE_TEST_SUITE_P(Phones, RoundLayoutTest, testing::Values(WindowSize{320, 568}, WindowSize{430, 932}));

} // namespace
} // namespace plinkary
