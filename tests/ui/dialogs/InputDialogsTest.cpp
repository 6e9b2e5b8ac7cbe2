/*
 * Types into the standard input dialogs and the plain input screen through the UI driver. One
 * shared record supplies the texts, the check and the callbacks, and these write into a list, so a
 * test reads the outcome there: the accepted text, "rejected" or nothing.
 */
#include "support/game/UITest.h"
#include "ui/dialogs/StandardInput.h"
#include "ui/dialogs/StandardInputScreen.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputDialogs : public UITest {
protected:
    InputDialogs() { Ui().Show("Game.BackgroundScreen"); }

    StandardInput AskForName() {
        return {.header = "Your name",
                .label = "This is what your opponents see.",
                .placeHolder = "Name",
                .characterLimit = 8,
                .checkToAccept = [](const std::string& name) { return name == "admin" ? "That name is taken" : ""; },
                .onAccept = {&owner, [this](const std::string& name) { heard.push_back(name); }},
                .onReject = {&owner, [this] { heard.push_back("rejected"); }}};
    }

    void Open(const Param& record) {
        Ui().Show<StandardInputDialog>(record);
        Settle();
    }

    std::vector<std::string> heard;
};

TEST_F(InputDialogs, ARefusedTextIsExplainedAndTheNextOneAcceptedOnce) {
    Open(AskForName());
    EXPECT_FALSE(CanTap("OK"));
    Enter("admin");
    ExpectText("That name is taken");
    Shot("input");
    EXPECT_FALSE(CanTap("OK"));

    Type("Bartholomew");
    ExpectNoText("That name is taken");
    GetDriver().Press(DriverKey::Enter);
    // The field stops taking text as soon as Enter is pressed, before the dialog has gone, so the
    // text is accepted once.
    EXPECT_FALSE(GetDriver().CanType());
    ExpectNoUi("Game.StandardInputDialog");
    // "Bartholomew" has eleven characters and the limit is eight, so the last three are dropped.
    EXPECT_THAT(heard, ElementsAre("Bartholo"));
}

TEST_F(InputDialogs, WithBounceAnEmptyTextKeepsTheDialog) {
    StandardInput input = AskForName();
    input.bounceEffect = true;
    Open(input);
    // With bounceEffect the button can be tapped on an empty text, unlike in the test above, but
    // neither callback runs.
    Tap("OK");
    Wait(2s);
    EXPECT_THAT(heard, IsEmpty());

    Tap("Cancel");
    ExpectNoUi("Game.StandardInputDialog");
    EXPECT_THAT(heard, ElementsAre("rejected"));
}

TEST_F(InputDialogs, TheBackKeyDoesNotReject) {
    Open(AskForName());
    PressBack();
    ExpectNoUi("Game.StandardInputDialog");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputDialogs, TheNameVariantCannotBeDeclined) {
    StandardInputAskName input{AskForName()};
    // Seventeen characters against a limit of eight: the limit does not shorten a default value.
    input.defaultValue = "Quality Assurance";
    Open(input);
    EXPECT_FALSE(CanTap("Cancel"));
    Tap("OK");
    EXPECT_THAT(heard, ElementsAre("Quality Assurance"));
}

TEST_F(InputDialogs, ThePlainScreenSubmitsOrHidesWithoutItsParameter) {
    // Shown without its parameter the screen has nothing to submit to, so it hides itself.
    Ui().Show("StandardInput");
    Settle();
    EXPECT_FALSE(SeesUi("StandardInput"));

    Ui().Show<StandardInputScreen>(
        StandardInputScreen::Parameter{.title = "Category", .placeholder = "Id", .onSubmit = AskForName().onAccept});
    Settle();
    Shot("input-plain");
    EXPECT_FALSE(CanTap("submit"));
    Enter("fruit");
    ExpectNoUi("StandardInput");
    EXPECT_THAT(heard, ElementsAre("fruit"));
}

} // namespace
} // namespace plinkary
