/*
 * Checks the modes that tie a round to a letter: which round gets it, how the category or the
 * letter is drawn, and what the answers then earn. Choices made while a round starts are written
 * into the match's modes, so the tests keep references to the modes and read them afterwards.
 * OpenNextRound finishes the current round before asking for another, and RequestStart takes the
 * path of a real player, where the start can be held up by a dialog.
 */
#include "core/state/MemCached.h"
#include "round/categories/CategoryDB.h"
#include "round/modes/handlers/LetterModeHandlers.h"
#include "support/game/RoundRulesTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class LetterModesTest : public RoundRulesTest {
protected:
    std::vector<int> Scores() const {
        std::vector<int> scores;
        std::ranges::transform(controller->AnswerViewModels(), std::back_inserter(scores), &AnswerViewModel::score);
        return scores;
    }

    void OpenNextRound() {
        FinishRound();
        match->NewRound("ID_animals");
    }

    /// Starts a person's round, which waits for its start hooks.
    void RequestStart() {
        // PrepareData finds the match through this cache entry, so it must be stored first.
        MemCached::Set(MatchData::CacheKey, match);
        controller = std::make_unique<CoreGameController>();
        controller->PrepareData();
        controller->RequestStartRound();
    }
};

TEST_F(LetterModesTest, BothPlayersGetTheSameLetterCategoryWithoutSpeedBonuses) {
    AddCategory("ID_b", {"Bear", "Bee"}, "b");
    AddCategory("ID_c", {"Cat", "Cow"}, "c");
    AddMode<QuickDrawBonusMode>().bonusDuration = 10;
    auto& mode = AddMode<LetterRoundBonusMode>();
    // Rounds count from 0, so the first round is an ordinary one and still pays the quick draw
    // bonus.
    mode.letterRoundIndex = 1;
    StartRound();
    Submit({"cat"});
    EXPECT_EQ(controller->category->id, "ID_animals");
    EXPECT_FALSE(controller->BonusScores().empty());

    OpenNextRound();
    StartRound();
    const CategoryPtr drawn = controller->category;
    Submit({drawn->answers[0].answer});
    // The drawn letter is b or c, and the round must name the category that belongs to it.
    EXPECT_EQ(match->LastRound()->categoryId, "ID_" + mode.letter);
    EXPECT_TRUE(controller->BonusScores().empty());

    match->LastRound()->FindOpponent()->played = true;
    // A second category with the same letter: a fresh draw could now pick it, so ten starts must
    // all come back to the category the round already has.
    AddCategory("ID_twin", {"Other"}, mode.letter);
    for (int attempt = 0; attempt < 10; ++attempt) {
        StartRound();
        EXPECT_EQ(controller->category, drawn);
    }
}

TEST_F(LetterModesTest, TheStartWaitsForTheLetterToBeShownButNotForNobody) {
    AddCategory("ID_b", {"Bear", "Bee"}, "b");
    AddMode<LetterRoundBonusMode>().letterRoundIndex = 0;
    RequestStart();
    RunFor(0.2s);
    // No one listens for the letter here, so the start must go on by itself.
    ASSERT_TRUE(controller->category);

    Callback<> closeDialog;
    HandlerProbe<LetterBonusModeHandler> dialog([&](LetterBonusModeHandler& handler) {
        handler.onLetterCreate.Connect(this, [&](Callback<> goOn, const std::string&) { closeDialog = goOn; });
    });
    StartRound({&dialog});
    // Empties the category before asking again, so a category seen later shows that the start has
    // gone on.
    controller->RequestNewGameWordListTool(std::exchange(controller->category, nullptr));
    RunFor(1s);
    // A full second passes without a category, since the dialog still holds the callback.
    EXPECT_FALSE(controller->category);
    closeDialog();
    RunFor(0.2s);
    EXPECT_TRUE(controller->category);
}

TEST_F(LetterModesTest, TheTwoLetterRoundsNeverCoincide) {
    auto& freeStyle = AddMode<FreeStyleLetterRoundMode>();
    auto& plain = AddMode<LetterRoundBonusMode>();
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Both set to -1, so that each start draws the rounds anew; many attempts make a chance
        // clash likely to show.
        freeStyle.letterRoundIndex = plain.letterRoundIndex = -1;
        StartRound();
        EXPECT_NE(freeStyle.letterRoundIndex, plain.letterRoundIndex);
        EXPECT_THAT(freeStyle.letterRoundIndex, testing::AllOf(testing::Ge(0), testing::Le(4)));
    }
}

TEST_F(LetterModesTest, FreeStylePaysForTheLetterFromItsRoundOn) {
    AddCategory("ID_numbers", {"1", "2"});
    AddCategory("ID_spices", {"Salt", "Sage", "7 Spice"});
    // With the first category off, the letter can only come from the other two. Numbers offer none
    // and 7 Spice starts with a digit, which leaves S from Salt and Sage.
    Config<CategoryDB>().categories[0]->enable = false;
    AddMode<FreeStyleLetterRoundMode>().letterRoundIndex = 1;
    StartRound();
    Submit({"sheep"});
    // The letter's round has not come yet, so sheep earns the usual 10.
    EXPECT_THAT(Scores(), ElementsAre(10));

    OpenNextRound();
    StartRound();
    Submit({"salt", "7 spice", "submarine"});
    // Salt earns 50 for its S, 7 spice the usual 10, and submarine nothing: it has the letter but
    // is no answer here.
    EXPECT_THAT(Scores(), ElementsAre(50, 10, 0));

    OpenNextRound();
    StartRound();
    Submit({"sheep", "cat"});
    // The letter stays in force in the round after its own, so sheep now earns 50.
    EXPECT_THAT(Scores(), ElementsAre(50, 10));
}

TEST_F(LetterModesTest, FreeStyleIsAPlainRoundWhenNoCategoryYieldsALetter) {
    AddCategory("ID_numbers", {"1", "2"});
    // Leaves only answers that begin with digits, so no letter can be drawn.
    Config<CategoryDB>().categories[0]->enable = false;
    AddMode<FreeStyleLetterRoundMode>().letterRoundIndex = 0;
    RequestStart();
    RunFor(0.2s);
    // Answers are accepted, so the start was not left waiting for a letter that cannot come.
    Submit({"sheep"});
    EXPECT_THAT(Scores(), ElementsAre(10));
}

} // namespace
} // namespace plinkary
