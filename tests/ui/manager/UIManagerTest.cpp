/*
 * Follows requests to the UI manager from the call to the last frame of the transition. Probes and
 * caller callbacks write to one story, which gives the order of events, while the driver's list
 * shows what is on screen. The tests cover showing, pushing, queueing and withdrawing, UIs whose
 * template is copied over several frames, the input lock, the back key, the dialogs' backdrop and
 * the counted loading cover. Many compare several timings, since a request may be taken back at
 * any frame.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "ui/layers/LayerCanvas.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/ProbeTest.h"
#include "ui/manager/UIDependency.h"
#include "ui/transitions/SkipTransition.h"

#include <thread>

namespace plinkary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using UIRequests = ProbeTest;

TEST_F(UIRequests, AShowAndAHideTellTheUiAndTheCallerInOrder) {
    const UIBuilderPtr builder = Ui().Show<ProbeScreen>("!");
    // The listeners are added after Show has returned and still hear the show, so a request must
    // not begin within the call itself.
    builder->AddEventOnShow(Note("caller show"))->AddEventOnHide(Note("caller hide"));
    EXPECT_THAT(Told(), ElementsAre("caller show!", "A show!", "A setup!", "A entered!"));
    EXPECT_TRUE(builder->IsType<ProbeScreen>());

    const Handle<BaseUI> ui = Ui().FindUI(builder);
    ui->AutoHide("?");
    // The UI is already on its way out, so the second call is dropped and only "?" reaches the
    // callbacks.
    ui->AutoHide(" again");
    EXPECT_THAT(Told(), ElementsAre("A left?", "A hide?", "caller hide?"));
    EXPECT_FALSE(ui);
}

TEST_F(UIRequests, APoppedChildIsKeptForItsNextPush) {
    Ui().Show("A");
    Told();
    const UIBuilderPtr child = Ui().PushScreen("B")->SetEventPop(Note("popped"))->AddEventOnShow(Note("first caller"));
    // The parent is only "left", not hidden, because it waits beneath the child for its return.
    EXPECT_THAT(Told(), ElementsAre("first caller", "A left", "B push", "B setup", "B entered"));
    const Handle<BaseUI> ui = Ui().FindUI(child);

    ui->AutoHide("!");
    // Closing a child that is already going must not pop it twice.
    ui->Close();
    // B is "left" without a "hide": a popped child stays alive, and its handle stays valid for the
    // next push.
    EXPECT_THAT(Told(), ElementsAre("popped!", "B left!", "A entered"));
    EXPECT_THAT(Shown(), ElementsAre("A"));

    EXPECT_EQ(Ui().PushScreen("B"), child);
    // The first caller's show listener is not run again, although builder and UI are the same as
    // before.
    EXPECT_THAT(Told(), ElementsAre("A left", "B push", "B setup", "B entered"));
    EXPECT_EQ(ui, Ui().FindUI(child));

    // C takes B's place above the same parent, so the back key leads from C to A and not to B.
    ui->Replace("C");
    EXPECT_THAT(Shown(), ElementsAre("C"));
    PressBack();
    EXPECT_THAT(Shown(), ElementsAre("A"));
    EXPECT_TRUE(CanTap("button"));
}

TEST_F(UIRequests, AKeptVisibleParentNeverFades) {
    const UIBuilderPtr bar = Ui().Show("Bar");
    Settle();
    // Must be set before the push, which would otherwise play the bar's exit and leave it unable
    // to take touches.
    bar->keepVisible = true;
    bar->SetAnim(Transitions::FadeIn, Transitions::FadeOut);
    Ui().Push(bar, "A");
    EXPECT_THAT(Shown(), ElementsAre("A", "Bar"));
    EXPECT_TRUE(Ui().FindUI(bar)->canvasGroup->BlocksRaycasts());
}

TEST_F(UIRequests, AppendedUisTakeTurns) {
    const UIBuilderPtr first = Ui().Append("A");
    const UIBuilderPtr withdrawn = Ui().Append("B");
    Ui().Append("C");
    EXPECT_THAT(Shown(), ElementsAre("A"));

    // B is withdrawn while it still waits in the queue, so when A goes the turn passes straight to
    // C.
    Ui().ForceHide(withdrawn);
    Ui().Hide(first);
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("C"));
}

TEST_F(UIRequests, ARequestThatMakesNoUiEndsOnceAndHoldsNothing) {
    // Registered, but with a template that does not exist, so this request fails later than that
    // of an unknown name.
    Data().Add<ProbeScreen>("NoTemplate", UIStyle::Screen(), "Missing");
    const UIBuilderPtr screen = Ui().Show("A");
    Told();

    Ui().Append("Unregistered")->AddEventOnHide(Note("unregistered"));
    Ui().Append("NoTemplate")->AddEventOnHide(Note("no template"));
    Ui().Push(screen, "Unregistered")->AddEventOnHide(Note("push"));
    const UIBuilderPtr withdrawn = Ui().Show("B")->AddEventOnHide(Note("withdrawn"));
    Ui().ForceHide(withdrawn);
    // The second call finds the request already ended and must not report its hiding again.
    Ui().ForceHide(withdrawn);
    Wait(1s);

    // No line of B's own appears, as it was withdrawn before it was made. Each failed request
    // tells its caller of its end exactly once.
    EXPECT_THAT(Told(), ElementsAre("withdrawn", "unregistered", "push", "no template"));
    EXPECT_TRUE(TestLog::Contains("Not found type : Unregistered "));
    EXPECT_TRUE(TestLog::TakeException("Missing.qml"));
    // The failed push must neither send its parent away nor leave the input locked.
    EXPECT_TRUE(CanTap("button"));
    // The two failed requests were appended, so D would wait forever if either still held the
    // queue.
    Ui().Append("D");
    EXPECT_THAT(Shown(), ElementsAre("A", "D"));
}

TEST_F(UIRequests, AUiMayGoAtAnyFrameOfItsEntrance) {
    // From 1 to 19 frames, so that the hides fall before, during and after the entrance. One UI
    // goes the ordinary way and the other by force in the same frame.
    for (int frames = 1; frames < 20; ++frames) {
        const UIBuilderPtr hidden = Ui().Show("D")->AddEventOnHide(Note("gone"));
        const UIBuilderPtr forced = Ui().Show("A")->AddEventOnHide(Note("gone"));
        RunFrames(frames);
        Ui().Hide(hidden);
        Ui().ForceHide(forced);
        EXPECT_THAT(Told(), Contains("gone").Times(2)) << frames;
        EXPECT_THAT(Ui().uiItems, IsEmpty());
        EXPECT_THAT(Ui().PresentList(), IsEmpty());
    }
}

/// Also tells when its components wake, enable and start.
class StartProbe final : public ProbeScreen {
    void Awake() override { Note("awake", {}); }
    void OnEnable() override { Note("enable", {}); }
    void Start() override { Note("start", {}); }
};

// Whatever the machine's speed, a UI made later is there once its frames are up, also one whose template cannot be
// made within their share and is completed at once, and one withdrawn on its way leaves nothing on its layer.
TEST_F(UIRequests, AUiMadeLaterComesWithinItsFramesOrGoesUnmade) {
    Data().Add<ProbeScreen>("Later", UIStyle::Screen().MadeLater(), TypeName<ProbeScreen>());
    Data().Add<ProbeScreen>("Slow", UIStyle::Screen().MadeLater(), "SlowProbeScreen");
    Node& layer = Ui().CanvasGroupByLayerName(Layers::Screens).GetNode();
    // Taken before any request, to reveal a half-made copy that a withdrawn one leaves on the
    // layer.
    const std::vector<Node*> before = layer.Children();
    for (const std::string name : {"Later", "Slow"}) {
        for (int frames = 1; frames <= 5; ++frames) {
            const UIBuilderPtr builder = Ui().Show(name)->AddEventOnHide(Note("gone"));
            RunFrames(frames);
            if (name == "Slow" && frames == 1) {
                // After one frame the slow template is still being copied, so the withdrawal below
                // meets a copy under way.
                EXPECT_FALSE(Ui().FindUI(builder));
                EXPECT_TRUE(Templates::Get().IsIncubating());
            }
            // After a single frame the quick UI may be there or not, and the test accepts both.
            // From the second frame on, either must be there.
            EXPECT_TRUE(frames < 2 || Ui().FindUI(builder)) << name << frames;
            Ui().ForceHide(builder);
            RunFrames(2);
            EXPECT_THAT(Told(), Contains("gone").Times(1)) << name << frames;
            EXPECT_THAT(Ui().uiItems, IsEmpty());
            EXPECT_EQ(layer.Children(), before) << name << frames;
            EXPECT_FALSE(Templates::Get().IsIncubating());
        }

        // After all those withdrawals the same name must still show in the ordinary way.
        const UIBuilderPtr shown = Ui().Show(name, "!");
        EXPECT_THAT(Told(), ElementsAre(name + " show!", name + " setup!", name + " entered!"));
        EXPECT_TRUE(CanTap("button"));
        Ui().ForceHide(shown);
    }
}

// Asked for in a frame whose own work left its copy no time, it is given a frame more, and no more than that.
TEST_F(UIRequests, AUiMadeLaterAskedForInALongFrameComesAFrameLaterAtMost) {
    Data().Add<ProbeScreen>("Slow", UIStyle::Screen().MadeLater(), "SlowProbeScreen");
    const Owner owner;
    UIBuilderPtr builder;
    Engine::Get().onFrameEnd.Connect(&owner, [&] {
        // Asks once only, in the first frame to end, although the handler runs at each frame's
        // end.
        if (!builder) {
            builder = Ui().Show("Slow", "!");
            // Uses up the time in which the copy could have been made within this frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    RunFrames(3);
    // Three frames after the start the UI is either made or still being copied; one frame later it
    // must be there.
    EXPECT_TRUE(Ui().FindUI(builder) || Templates::Get().IsIncubating());
    RunFrames(1);
    EXPECT_TRUE(Ui().FindUI(builder));
    EXPECT_THAT(Told(), ElementsAre("Slow show!", "Slow setup!", "Slow entered!"));
}

// A UI made later waits inactive until it joins the stack, so its components enable before its show and start after
// its show and setup, as those of a UI made at once do, however soon its copy comes.
TEST_F(UIRequests, AUiMadeLaterStartsInTheOrderOfOneMadeAtOnce) {
    Data().Add<StartProbe>("Now", UIStyle::Screen(), TypeName<ProbeScreen>());
    Data().Add<StartProbe>("Later", UIStyle::Screen().MadeLater(), TypeName<ProbeScreen>());
    Data().Add<StartProbe>("Slow", UIStyle::Screen().MadeLater(), "SlowProbeScreen");
    for (const std::string name : {"Now", "Later", "Slow"}) {
        const UIBuilderPtr builder = Ui().Show(name, "!");
        if (name == "Later") {
            // Its copy arrives now, well before the manager takes it.
            Templates::Get().Incubate(1s);
        }
        // It wakes and enables before the manager knows it, so unnamed.
        EXPECT_THAT(Told(), ElementsAre(" awake", " enable", name + " show!", name + " setup!", name + " start",
                                        name + " entered!"));
        Ui().ForceHide(builder);
        // Takes the hiding out of the story, so that the next name's list starts empty.
        Told();
    }
}

TEST_F(UIRequests, TouchesAndTheBackKeyWaitForEveryRequest) {
    Ui().Show("A");
    Settle();
    Ui().Show("B");
    // Stops inside B's entrance, while A is still on screen and would otherwise take the tap.
    RunFrames(3);
    EXPECT_FALSE(CanTap("button"));
    PressBack();
    EXPECT_THAT(Shown(), ElementsAre("A", "B"));
    EXPECT_TRUE(CanTap("button"));

    // This lock comes without any request, so it holds although everything has settled.
    Ui().BlockScreen(true);
    EXPECT_FALSE(CanTap("button"));
}

// A screen that goes is left enabled, since it leaves the scene in the frame that ends its exit.
TEST_F(UIRequests, ALeavingScreenTakesNoTapTillItIsGone) {
    const UIBuilderPtr screen = Ui().Show("A");
    Settle();
    ASSERT_TRUE(CanTap("button"));
    screen->SetAnim(Transitions::FadeIn, Transitions::FadeOut);
    const Handle<BaseUI> ui = Ui().FindUI(screen);
    Ui().Hide(screen);
    int frames = 0;
    // The limit makes a screen that never goes fail the test instead of hanging it.
    for (; ui && frames < 200; ++frames) {
        RunFrames(1);
        EXPECT_FALSE(CanTap("button")) << frames;
    }
    // More than two frames prove that the fade really ran and that the check above was made during
    // it.
    EXPECT_GT(frames, 2);
    EXPECT_FALSE(ui);
}

TEST_F(UIRequests, TheBackKeyAsksDialogsFirstAndNeverABar) {
    for (const char* name : {"Bar", "D", "A", "E"}) {
        Ui().Show(name);
    }
    // D goes before A although A was shown later: the layer counts first, and the order of showing
    // only within it. The bar survives both last presses.
    const Story remaining[] = {{"A", "Bar", "D", "E"}, {"A", "Bar", "D"}, {"A", "Bar"}, {"Bar"}, {"Bar"}};
    for (const Story& expected : remaining) {
        EXPECT_EQ(Shown(), expected);
        PressBack();
    }
}

TEST_F(UIRequests, TheBackdropStaysRightBehindTheTopmostDialog) {
    const UIBuilderPtr lower = Ui().Show("D");
    const UIBuilderPtr upper = Ui().Show("E");
    Settle();
    const Node& backdrop = Ui().canvas->FindLayer(Layers::Dialogs)->GetNode().Require("blackImage");

    for (const UIBuilderPtr& top : {upper, lower}) {
        EXPECT_TRUE(backdrop.Get<bool>("shown"));
        // The backdrop is a sibling of the dialogs, so it has to move each time the topmost one
        // changes. When E goes it must drop from behind E to right behind D.
        EXPECT_EQ(backdrop.SiblingIndex() + 1, Ui().FindUI(top)->GetNode().SiblingIndex());
        Ui().Hide(top);
        Settle();
    }
    EXPECT_FALSE(backdrop.Get<bool>("shown"));
}

TEST_F(UIRequests, TheLoadingCoverFollowsItsCountWhateverTheTiming) {
    // "+" shows, "-" hides, "." lets a frame pass and "_" a second.
    const std::pair<std::string, bool> cases[] = {
        {"++-", true}, {"++_--", false}, {"+-", false},    {"-_+", true},      {"--+", true},
        {"+-+", true}, {"+_-+", true},   {"+_-+-", false}, {"+_-.+.-", false}, {"+.-.+", true},
    };
    for (const auto& [steps, covered] : cases) {
        // The added second lets the last step of each case take full effect before the check.
        for (const char step : steps + "_") {
            if (step == '+') {
                Ui().ShowLoading();
            } else if (step == '-') {
                Ui().HideLoading();
            } else {
                RunFrames(step == '.' ? 1 : 60);
            }
        }
        EXPECT_EQ(Shown(), covered ? Story{"WaitingCover"} : Story{}) << steps;
        EXPECT_EQ(Ui().LoadingShowing(), covered) << steps;
        // Brings a remaining count of one to zero. Where it is zero already, this is one more hide
        // that must not weigh on the next case.
        Ui().HideLoading();
        EXPECT_THAT(Shown(), IsEmpty()) << steps;
    }
}

TEST_F(UIRequests, ACompanionStaysWhileTheScreensNeedIt) {
    // B and C both name the bar and A does not, so the bar has to stay through the change between
    // B and C and go only with the return to A.
    Ui().GetNode().AddComponent<UIDependency>(UIDependencyConfig{{{"B", {"Bar"}}, {"C", {"Bar"}}}});
    Ui().Show("A");
    Settle();
    Ui().PushScreen("B");
    EXPECT_THAT(Shown(), ElementsAre("B", "Bar"));
    Ui().PushScreen("C");
    EXPECT_THAT(Shown(), ElementsAre("C", "Bar"));
    PressBack();
    EXPECT_THAT(Shown(), ElementsAre("B", "Bar"));
    PressBack();
    EXPECT_THAT(Shown(), ElementsAre("A"));
}

TEST_F(UIRequests, ATapRacesThroughAListedPushOnly) {
    Ui().GetNode().AddComponent<SkipTransition>(Story{"C"});
    int skips = 0;
    ProcessWide<GameEventManager>().Listen({&owner, [&] { ++skips; }}, {GameEvent::SFX::SkipTransition});
    Ui().Show("A");
    Settle();

    for (const auto& [name, scale] : {std::pair("B", 1), std::pair("C", 100)}) {
        Ui().PushScreen(name);
        // Stands for a tap on the locked canvas, made while the push is still under way.
        Ui().canvas->onLockedTap.Emit();
        // Only C is in the list, so the push of B keeps normal speed and that of C runs a hundred
        // times faster.
        EXPECT_EQ(Time::TimeScale(), scale);
        // Called only to let the push finish; time must be back at normal speed afterwards.
        Shown();
        RunFrames(2);
        EXPECT_EQ(Time::TimeScale(), 1);
    }
    // The event is raised for C alone, so it marks a real skip and not just a tap.
    EXPECT_EQ(skips, 1);
}

TEST_F(UIRequests, TapsAndTheBackKeyRaiseTheirSounds) {
    Story sounds;
    ProcessWide<GameEventManager>().Listen({&owner, [&](int, const Param& data) { sounds.push_back(data.Text()); }},
                                           {GameEvent::SFX::Button});
    Ui().Show("A");
    Tap("button");
    PressBack();
    // Both come as the same event, and its data tells them apart.
    EXPECT_THAT(sounds, ElementsAre("Default", "Back"));
}

} // namespace
} // namespace plinkary
