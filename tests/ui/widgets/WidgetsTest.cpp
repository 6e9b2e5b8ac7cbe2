/*
 * Exercises small interface widgets on one shared bench screen, plus the CSV writer, which needs
 * no screen. The fixture opens the bench, and tests look up its nodes by name, adding the
 * component under test where it is absent. Most checks are about what remains after an action is
 * repeated, interrupted or refused.
 */
#include "support/game/UITest.h"
#include "ui/scenes/PersistAcrossScenes.h"
#include "ui/screens/BaseUI.h"
#include "ui/widgets/BankRollView.h"
#include "ui/widgets/CSVWriter.h"
#include "ui/widgets/FlyToBankroll.h"
#include "ui/widgets/HeaderAnimHandler.h"
#include "ui/widgets/MatchHeaderView.h"
#include "ui/widgets/MySlider.h"
#include "ui/widgets/Pool.h"
#include "ui/widgets/SectionButton.h"
#include "ui/widgets/SlowButton.h"
#include "ui/widgets/SpineBackgroundShake.h"
#include "ui/widgets/SwipeGesture.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class UIWidgets : public UITest {
protected:
    template <class T>
    T& On(std::string_view name) {
        return bench.Require(name).GetOrAddComponent<T>();
    }

    Node& bench = Show<BaseUI>("WidgetBench").GetNode();
};

TEST_F(UIWidgets, APoolReusesTheLastReturnedAndNeverHandsOneItemOutTwice) {
    Pool<BankRollView> pool(bench, bench.Require("spares"));
    const auto first = pool.Get(2);
    pool.RecycleAll();
    // This item is already back in the pool, so the second return must change nothing. RecycleAll
    // returned items 0 and 1 in that order, so Get(3) gives 1, then 0, then a new one.
    pool.Recycle(*first[0]);
    EXPECT_FALSE(first[0]->IsActiveAndEnabled());

    const auto second = pool.Get(3);
    EXPECT_THAT(second, ElementsAre(first[1], first[0], testing::Not(testing::AnyOfArray(first))));
    EXPECT_TRUE(first[0]->IsActiveAndEnabled());
}

TEST_F(UIWidgets, SlowButtonsShareOnePause) {
    std::vector<std::string> clicks;
    for (Node* node : bench.FindAll("slow")) {
        // The node pointer is captured by value because the loop variable is gone by the time a
        // click arrives.
        node->GetComponent<Button>()->onClick.Connect(&owner,
                                                      [&, node] { clicks.push_back(node->Get<std::string>("text")); });
    }
    Tap("Slow");
    Tap("Slower");
    Wait(0.35s);
    EXPECT_THAT(clicks, ElementsAre("Slow"));
    Tap("Slower");
    RunFrames(2);
    EXPECT_THAT(clicks, ElementsAre("Slow", "Slower"));
}

TEST_F(UIWidgets, APressSqueezesAnInteractableAreaAndTheLiftReleasesIt) {
    Node& area = bench.Require("squeeze");
    float smallest = 1;
    // Sampled on every frame, since the scale is back at 1 by the end and would not show the
    // squeeze.
    GetDriver().onFrame.Connect(&owner, [&](Seconds) { smallest = std::min(smallest, area.Scale().x); });
    Hold("squeeze", 0.5s);
    EXPECT_FLOAT_EQ(smallest, 0.9f);
    Wait(0.5s);
    EXPECT_FLOAT_EQ(area.Scale().x, 1);

    // A finger cannot reach it any more, but a press under way would.
    smallest = 1;
    area.Set("interactable", false);
    area.GetComponent<Button>()->onPointerDown.Emit();
    Wait(0.5s);
    EXPECT_FLOAT_EQ(smallest, 1);
}

TEST_F(UIWidgets, ADragRaisesOneSwipeNamedForThePageThatComes) {
    std::string heard;
    auto& gesture = On<SwipeGesture>(".");
    gesture.OnSwipeLeft.Connect(&owner, [&] { heard += "left "; });
    gesture.OnSwipeRight.Connect(&owner, [&] { heard += "right "; });
    On<SwipeListener>(".").OnSwipeRight.Connect(&owner, [&] { heard += "under the finger"; });
    On<SwipeListener>("bank").OnSwipeRight.Connect(&owner, [&] { heard += "elsewhere"; });

    for (const auto direction : {SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Left}) {
        Swipe(direction);
    }
    // The names are the reverse of the finger's direction: moving right gives left, up gives
    // nothing, and moving left gives right. Only the listener on the swiped node hears it, not the
    // one on the bank.
    EXPECT_EQ(heard, "left right under the finger");
}

TEST_F(UIWidgets, CoinsFlyInTurnAndANewFlightEndsTheOld) {
    auto& bank = On<BankRollView>("bank");
    auto& flight = On<FlyToBankroll>("coin");
    const std::size_t children = bench.Children().size();
    std::string heard;
    const auto note = [&](char mark) {
        // The callback receives the count before the ordinal, but the text puts the ordinal first:
        // the second of two reads 2/2.
        return FlyToBankroll::StepCallback(
            &owner, [&, mark](int count, int ordinal) { heard += fmt::format("{}{}/{} ", mark, ordinal, count); });
    };
    On<MatchHeaderView>("header").SetContent("Your turn");
    flight.Fly(bank, {}, note('x'));
    Wait(0.7s);
    Shot("coin-flight");

    flight.numberOfChild = 2;
    flight.deltaDuration = 0s;
    flight.Fly(bank, note('>'), note('<'), {&owner, [&] { heard += "done"; }});
    Wait(2s);
    // No x appears, so the interrupted flight reported no step, even after its replacement began.
    // With no delay between the two coins, both first-callback steps come before either of the
    // second.
    EXPECT_EQ(heard, ">1/2 >2/2 <1/2 <2/2 done");
    // The coins created for both flights must be gone again, and the outline and bank back at
    // rest.
    EXPECT_EQ(bench.Children().size(), children);
    EXPECT_EQ(bench.Require("outline").Alpha(), 0);
    EXPECT_EQ(bench.Require("bank/background").Scale().x, 1);
}

TEST_F(UIWidgets, ATemplateOpensADialogAndHidesAnItemMeanwhile) {
    Tap("Help");
    ExpectUi("Game.BonusPointInfoDialog");
    EXPECT_EQ(bench.Require("coin").Scale().x, 0);
    Tap("OK");
    Settle();
    EXPECT_EQ(bench.Require("coin").Scale().x, 1);
}

TEST_F(UIWidgets, SizeHelpersKeepToTheirLimits) {
    // This test sets nothing up itself, so the expected values depend on how the bench screen lays
    // out these nodes.
    EXPECT_EQ(bench.Require("follower").Get<float>("implicitHeight"), 45);
    EXPECT_EQ(bench.Require("fitter").Get<float>("implicitHeight"), 90);
    EXPECT_FALSE(bench.Require("within").Get<bool>("interactive"));
    EXPECT_TRUE(bench.Require("beyond").Get<bool>("interactive"));
}

TEST_F(UIWidgets, AShakeThatIsRepeatedStillEndsInPlace) {
    auto& shake = On<SpineBackgroundShake>("coin");
    shake.Shake();
    Wait(0.1s);
    EXPECT_NE(shake.GetNode().LocalPosition(), Vector2());
    // Starts while the node is displaced. Taking that position as the resting place would leave it
    // off the origin for good.
    shake.Shake();
    Wait(1s);
    EXPECT_EQ(shake.GetNode().LocalPosition(), Vector2());
}

TEST_F(UIWidgets, OnlyTheFirstOfAGroupPersists) {
    // Handles are used because the second component is destroyed during the frame, and a plain
    // reference to it would dangle.
    const Handle<Component> first = &Node::Create("first").AddComponent<PersistAcrossScenes>();
    const Handle<Component> second = &Node::Create("second").AddComponent<PersistAcrossScenes>();
    RunFrames();
    EXPECT_EQ(first->GetNode().Parent(), &SceneManager::Get().PersistentRoot());
    EXPECT_FALSE(second);
}

TEST(CSVWriter, JoinsEachRow) {
    CSVWriter csv;
    csv.AppendToRow({"a"});
    csv.AppendToRow({"b"});
    csv.NextRow();
    csv.AppendToRow({"c"});
    // Separators go only between cells and between rows, so nothing trails the last one.
    EXPECT_EQ(csv.ToString(), "a, b\nc");
}

} // namespace
} // namespace plinkary
