/*
 * Edits the scoring and bonus letter values of the game modes through their debug dialog and
 * checks where the edits end up. A save travels from the text fields to the debugger's data, from
 * there to the live modes of the match manager, and as JSON to the preferences. Tests switch the
 * debugger on or off before opening the dialog, since that switch decides whether a save does
 * anything.
 */
#include "tools/console/gamemodes/ChangeValueDebugDialog.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/TextField.h"
#include "foundation/json/Json.h"
#include "matches/manager/MatchManager.h"
#include "support/game/LoggedInTest.h"
#include "tools/console/gamemodes/GameModeValueDebugger.h"

namespace plinkary {
namespace {

class ChangeValueDebugDialogTest : public LoggedInTest {
protected:
    GameModeValueDebugger& Debugger() { return GameModeValueDebugger::Get(); }
    MatchManager& Matches() { return Service<MatchManager>(); }

    // Returns the first mode of the wanted type from the live master data, so a change made by a
    // save shows through the reference. It throws when there is none, which fails the test at
    // once.
    template <class Mode>
    Mode& First() {
        for (const GameModePtr& mode : Matches().gameModeMasterData.gameModes) {
            if (auto* const found = dynamic_cast<Mode*>(mode.get())) {
                return *found;
            }
        }
        throw std::runtime_error("no such mode");
    }

    void Open() {
        Ui().Show("Game.ChangeValueDebugDialog");
        Wait(1s);
        _dialog = FindObjectOfType<ChangeValueDebugDialog>();
        ASSERT_NE(_dialog, nullptr);
    }

    // Sets the text directly, without focus or key presses, and so can put in text that is not a
    // number.
    void Fill(const char* field, std::string_view text) {
        _dialog->GetNode().Require(field).GetComponent<TextField>()->SetText(text);
    }
    std::string Field(const char* field) {
        return _dialog->GetNode().Require(field).GetComponent<TextField>()->GetText();
    }

    ChangeValueDebugDialog* _dialog = nullptr;
};

TEST_F(ChangeValueDebugDialogTest, OnWithoutStoredValuesStartUpChangesNothing) {
    Debugger().setEnabled(true);
    // A copy, so the comparison still has the old scores if start-up changes the live ones.
    const auto before = First<ScoringMode>().scores;
    Debugger().ApplyAtStartUp(Matches());
    EXPECT_EQ(First<ScoringMode>().scores.size(), before.size());
    EXPECT_EQ(Debugger().debugData, nullptr);
}

TEST_F(ChangeValueDebugDialogTest, SavingChangesTheEditedRowsAndKeepsTheSuperRareScore) {
    Debugger().setEnabled(true);
    Open();
    EXPECT_EQ(Field("timeInARound"), std::to_string(First<ScoringMode>().timeInARound));
    Fill("unCommonPointValue", "15");
    Fill("letterChosen", "");
    Shot("game-mode-values");
    Tap("save");
    Wait(0.2s);
    ExpectText(ChangeValueDebugDialog::SavedText);

    const ScoringMode& scoring = First<ScoringMode>();
    EXPECT_EQ(scoring.GetScoreWithRarity(0), 15);
    // This row was not filled in, so its score must come through the save unchanged.
    EXPECT_EQ(scoring.GetScoreWithRarity(3), 40);
    // An empty letter means no chosen round, stored as index -1.
    EXPECT_EQ(Debugger().debugData->bonusLetterRound.roundIndex, -1);
    EXPECT_EQ(Debugger().debugData->bonusLetterRound.chosenLetter, "");

    const Json stored = ParseJson(Preferences::Get().GetString(GameModeValueDebugger::KEY_DEBUGGER_DATA));
    EXPECT_EQ(stored.begin().key(), "general");
    // Drops the copy in memory, so that the 15 read below can only come from the preferences.
    Debugger().debugData.reset();
    ASSERT_TRUE(Debugger().LoadFromDisk());
    EXPECT_EQ(Debugger().debugData->general.scores.front().score, 15);
}

TEST_F(ChangeValueDebugDialogTest, AFieldThatHoldsNoNumberChangesNothing) {
    Debugger().setEnabled(true);
    Open();
    // A valid edit goes in beside the bad one, which shows that a single refused field holds back
    // the whole save.
    Fill("unCommonPointValue", "15");
    Fill("timeInARound", "soon");
    Tap("save");
    EXPECT_NE(First<ScoringMode>().GetScoreWithRarity(0), 15);
    EXPECT_TRUE(Preferences::Get().GetString(GameModeValueDebugger::KEY_DEBUGGER_DATA).empty());
}

class ChangeValueDebugDialogInFrenchTest : public ChangeValueDebugDialogTest {
protected:
    // Set in the constructor, which runs before SetUp.
    ChangeValueDebugDialogInFrenchTest() { options.language = "fr"; }
};

TEST_F(ChangeValueDebugDialogInFrenchTest, ARefusedFieldIsNamedInTheTestersLanguage) {
    Debugger().setEnabled(true);
    Open();
    Fill("timeInARound", "bientôt");
    Tap("save");
    EXPECT_TRUE(Sees("Chaque champ demande un nombre"));
}

TEST_F(ChangeValueDebugDialogTest, AChosenLetterNeedsACategoryOfThatLetter) {
    Debugger().setEnabled(true);
    Open();
    Fill("letterChosen", "Q");
    Tap("save");
    Wait(0.2s);
    ExpectText("Category with Letter Q is not exist!!");
    // The refused letter is cleared from its field, and the round field shows 1.
    EXPECT_EQ(Field("letterChosen"), "");
    EXPECT_EQ(Field("letterRoundIndex"), "1");

    Fill("letterChosen", "C");
    Fill("letterRoundIndex", "1");
    Tap("save");
    // The field counts rounds from 1 and the data from 0, so round 1 is stored as 0.
    EXPECT_EQ(Debugger().debugData->bonusLetterRound.roundIndex, 0);
    EXPECT_EQ(Debugger().debugData->bonusLetterRound.chosenLetter, "C");
}

TEST_F(ChangeValueDebugDialogTest, SaveDoesNothingWhileSwitchedOff) {
    Debugger().setEnabled(false);
    Open();
    Fill("unCommonPointValue", "15");
    // Presses the button component itself, so the click arrives whatever the screen would let a
    // finger reach.
    _dialog->GetNode().Require("save").GetComponent<Button>()->Press();
    EXPECT_NE(First<ScoringMode>().GetScoreWithRarity(0), 15);
    Tap("enabledTick");
    EXPECT_TRUE(Debugger().enabled());
}

} // namespace
} // namespace plinkary
