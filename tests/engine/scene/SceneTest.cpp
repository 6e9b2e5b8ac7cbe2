/*
 * Steps an engine frame by frame and checks how nodes, components, template copies, scenes and
 * containers come to life and go. `Witness` writes each callback to the `Diary` bound in the
 * global container, and `Take` reads and empties it, so an expectation covers just what happened
 * since the last. Destruction comes in stages: a node asked to go stays until a frame has run, and
 * a copy's items may wait for more. Copies asked for later need frames too, so loops step until
 * they are done, with a limit that keeps a fault from hanging the run.
 */
#include "engine/Engine.h"
#include "engine/scene/Child.h"
#include "engine/scene/CopiesInOrder.h"
#include "engine/scene/FontKeeper.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/window/Input.h"
#include "foundation/json/Json.h"
#include "support/TestLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <gmock/gmock.h>

#include <thread>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

class Witness final : public Component {
public:
    // Follows the container that serves the node, so its target can change while the component
    // lives: a child container can take over and later give way again.
    Inject<Diary> diary{this};

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* line) { diary->lines.push_back(line); }
};

struct Sample final : Component {
    Child<Node> title{this, "title"};
    // A missing child is allowed here and leaves this empty, whereas `Demanding` requires the same
    // name and fails on a template without it.
    OptionalChild<Node> absent{this, "absent"};
};

struct Demanding final : Component {
    Child<Node> absent{this, "absent"};
};

class SceneTest : public testing::Test {
protected:
    void Frame() { engine.Step(Seconds(1.0 / 60)); }

    Engine engine;
    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
    // The initialiser does the binding, so it needs `diary` above it. The container shares the
    // ownership, which the restart test counts.
    Diary& bound = Container::Global().Bind<Diary>(diary);
};

TEST_F(SceneTest, ComponentHearsItsLifeInOrder) {
    Node& parent = Node::Create("parent");
    const Handle<Witness> witness = &Node::Create("child", &parent).AddComponent<Witness>();
    EXPECT_THAT(diary->Take(), ElementsAre("awake", "enable"));

    Frame();
    // Nothing is suspended yet, so this call must leave no line: the one pause and one resume come
    // from the pair below.
    engine.Resume();
    engine.Suspend();
    engine.Resume();
    EXPECT_THAT(diary->Take(), ElementsAre("start", "update", "late", "pause", "resume"));

    parent.SetActive(false);
    Frame();
    // The child's own flag stays set while its parent is off; its component still hears a disable
    // and gets no update in that frame.
    EXPECT_TRUE(witness->GetNode().IsActiveSelf());
    parent.SetActive(true);
    EXPECT_THAT(diary->Take(), ElementsAre("disable", "enable"));

    parent.Destroy();
    // `Destroy` does not act at once: the component lives through one more update before it hears
    // disable and destroy.
    EXPECT_TRUE(witness);
    Frame();
    EXPECT_THAT(diary->Take(), ElementsAre("update", "late", "disable", "destroy"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, ADestroyedCopyLeavesTheSceneAtOnceAndIsDeletedLaterInnerCopiesFirst) {
    Node& holder = Node::Create("holder");
    Node& outer = Templates::Get().Instantiate("NodeSample", holder);
    const QPointer<QQuickItem> outerItem = &outer.Item();
    std::vector<QPointer<QQuickItem>> inner;
    for (int i = 0; i < 300; ++i) {
        inner.emplace_back(&Templates::Get().Instantiate("NodeSample", outer).Item());
    }
    // The node and its item end at different times: the node is gone after the next frame, while
    // the item may wait for later ones.
    const Handle<Node> innerNode = &Node::Of(*inner.front());

    outer.Destroy();
    Frame();
    EXPECT_FALSE(innerNode);
    EXPECT_TRUE(holder.Item().childItems().isEmpty());
    // What holds the copy may go before the copy's items have.
    holder.Destroy();
    for (int frame = 0; outerItem && frame < 1000; ++frame) {
        Frame();
        // Looked at in the very frame in which the outer item goes, when all 300 inner ones must
        // be gone as well.
        if (!outerItem) {
            EXPECT_TRUE(std::ranges::none_of(inner, [](const auto& item) { return bool(item); }));
        }
    }
    EXPECT_FALSE(outerItem);

    // The engine's end deletes what is still waiting.
    Templates::Get().Instantiate("NodeSample", Node::Create("another")).Destroy();
    Frame();
}

// A buried copy's nodes go before its items, whose signals must then reach none of them; the fonts of its texts are
// kept as it goes, and with those of the scene's texts while it waits.
TEST_F(SceneTest, ABuriedCopyReachesNoGoneNodeAndLeavesItsFontsKept) {
    Node& board = Templates::Get().Instantiate("NodeSample", Node::Create("holder"));
    // First in, so deleted last, after the rows.
    const QPointer<QQuickItem> texts = &Templates::Get().Instantiate("FontSample", board).Item();
    std::vector<QPointer<QQuickItem>> titles;
    for (int i = 0; i < 300; ++i) {
        Node& title = Templates::Get().Instantiate("NodeSample", board).Require("title");
        title.AddComponent<Witness>();
        titles.emplace_back(&title.Item());
    }
    const FontKeeper& fonts = engine.GetNodes().Fonts();
    board.Destroy();
    Frame();
    // Drops what setting up and burying have noted, so a line found from here on can only come
    // from a node that should be gone.
    diary->Take();

    for (const QPointer<QQuickItem>& title : titles) {
        if (title) {
            title->setVisible(false);
        }
    }
    EXPECT_THAT(diary->Take(), ElementsAre());
    if (texts) {
        // The sample's five kinds stay five, though this call meets texts whose fonts were kept at
        // the burial.
        engine.GetNodes().KeepFontsOfTexts();
        EXPECT_EQ(fonts.Size(), 5U);
    }
    for (int frame = 0; texts && frame < 1000; ++frame) {
        Frame();
    }
    EXPECT_FALSE(texts);
    EXPECT_TRUE(std::ranges::none_of(titles, [](const auto& title) { return bool(title); }));
    EXPECT_EQ(fonts.Size(), 5U);
    EXPECT_THAT(diary->Take(), ElementsAre());
}

// Stacked on a frame whose own work has taken the usual share, a wider one would make it longer still; a scene's
// change, behind its cover, may take it.
TEST_F(SceneTest, AWiderShareGoesOnlyToAFrameWhoseOwnWorkLeftSomeTime) {
    engine.Scenes().Register("Play", [](Scene&) {});
    const Owner owner;
    bool busy = false;
    engine.onFrameEnd.Connect(&owner, [&] {
        // Of a granted 50 ms, the 5 ms of sleep would leave about 45, so having no spare time when
        // busy shows that the wider share was refused. With a scene load asked for, the same sleep
        // leaves some.
        engine.WidenFrameShare(std::chrono::milliseconds(50));
        if (busy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    Frame();
    EXPECT_FALSE(engine.HadNoSpareTime());
    busy = true;
    Frame();
    EXPECT_TRUE(engine.HadNoSpareTime());
    engine.Scenes().LoadScene("Play");
    Frame();
    EXPECT_FALSE(engine.HadNoSpareTime());
}

TEST_F(SceneTest, ALargeTeardownOnceOverCollectsTheScriptHeapsGarbage) {
    Node& board = Templates::Get().Instantiate("NodeSample", Node::Create("holder"));
    for (int i = 0; i < 250; ++i) {
        Templates::Get().Instantiate("NodeSample", board);
    }
    board.Destroy();
    Frame();
    // Made after the copies, so that no collection their making set off can have taken it.
    auto* const unreachable = new QObject;
    const QPointer<QObject> garbage = unreachable;
    // `newQObject` gives a parentless object to the script engine, and the wrapper it returns is
    // dropped at once, so a collection may delete it. The `QPointer` turning null is how the test
    // sees that.
    Templates::Get().Qml().newQObject(unreachable);
    for (int frame = 0; garbage && frame < 100; ++frame) {
        Frame();
    }
    EXPECT_FALSE(garbage);
}

// Copies made by the dozen lead to a collection of the script heap in the next frame that makes none and has no touch
// to find a place for, rather than leaving it to come in a later frame that makes some; a few copies lead to none.
TEST_F(SceneTest, ManyCopiesLeadToACollectionInTheNextQuietFrame) {
    Node& holder = Node::Create("holder");
    const auto garbageAfter = [&](int copies) {
        for (int i = 0; i < copies; ++i) {
            Templates::Get().Instantiate("NodeSample", holder);
        }
        // Made after the copies, so that no collection their making set off can have taken it.
        auto* const unreachable = new QObject;
        Templates::Get().Qml().newQObject(unreachable);
        return QPointer<QObject>(unreachable);
    };
    const auto frame = [&] {
        Frame();
        // A collected object can be deleted by a posted event; sending those here lets a
        // collection show in the frame that ran it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    const QPointer<QObject> garbage = garbageAfter(60);
    frame();
    EXPECT_TRUE(garbage) << "collected in the frame that made the copies";
    frame();
    EXPECT_FALSE(garbage);

    const QPointer<QObject> touched = garbageAfter(60);
    frame();
    // The touch is down for two frames and comes up in a third; none of them may collect, and the
    // frame after them must.
    Input::Get().ReportPointer({500, 500}, true);
    frame();
    frame();
    Input::Get().ReportPointer({500, 500}, false);
    frame();
    EXPECT_TRUE(touched) << "collected under a touch or as it came up";
    frame();
    EXPECT_FALSE(touched);

    const QPointer<QObject> little = garbageAfter(5);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(little);
}

TEST_F(SceneTest, TheFontKeeperHoldsOneFontOfEachKindThatTextsAndFieldsUsed) {
    Node& copy = Templates::Get().Instantiate("FontSample", Node::Create("holder"));
    FontKeeper keeper;
    for (int round = 0; round < 2; ++round) {
        keeper.Keep(copy.Item());
        for (const QQuickItem* child : copy.Item().childItems()) {
            keeper.Keep(*child);
        }
    }
    EXPECT_EQ(keeper.Size(), 5U);
}

TEST_F(SceneTest, ALaterCopyComesInTheFramesSpareTimeAndCanBeHurried) {
    Node& holder = Node::Create("holder");
    const Owner owner;
    std::vector<Handle<Sample>> made;
    const Callback<Sample&> ready(&owner, [&](Sample& sample) { made.emplace_back(&sample); });

    const LaterCopy later = InstantiateLater<Sample>(holder, ready, "LaterSample");
    EXPECT_TRUE(later.IsPending());
    EXPECT_TRUE(Templates::Get().IsIncubating());
    for (int frame = 0; later.IsPending() && frame < 1000; ++frame) {
        // A half-made copy is not among the holder's children; it joins them once it is whole.
        EXPECT_THAT(holder.Children(), ElementsAre()) << "half made, on frame " << frame;
        Frame();
    }
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->GetNode().Parent(), &holder);
    EXPECT_EQ(made[0]->GetNode().Size().x, holder.Size().x);
    EXPECT_TRUE(made[0]->title);

    LaterCopy hurried = InstantiateLater<Sample>(holder, ready, "LaterSample");
    // No frame runs here: the copy is finished and `ready` has been called by the time `Complete`
    // returns.
    hurried.Complete();
    EXPECT_FALSE(hurried.IsPending());
    EXPECT_EQ(made.size(), 2);
    EXPECT_THAT(holder.Children(), ElementsAre(&made[0]->GetNode(), &made[1]->GetNode()));
}

// A copy wanted ahead of need waits while any other is on its way, asked for before or after it, and still counts as
// on its way; it can be hurried, and it is dropped when its owner goes.
TEST_F(SceneTest, ACopyMadeWhenIdleWaitsForEveryOtherAndHoldsUpNone) {
    Node& holder = Node::Create("holder");
    const Owner owner;
    std::vector<std::string> made;
    const auto note = [&](std::string name) {
        return Callback<Sample&>(&owner, [&made, name] { made.push_back(name); });
    };
    const auto noteNode = [&](std::string name) {
        return Callback<Node&>(&owner, [&made, name](Node&) { made.push_back(name); });
    };

    // The returned `LaterCopy` is let go at once, which does not cancel the copy: this one and
    // "after" must both still come.
    InstantiateLater<Sample>(holder, note("before"), "LaterSample");
    const LaterCopy idle = Templates::Get().InstantiateWhenIdle("LaterSample", holder, noteNode("idle"));
    InstantiateLater<Sample>(holder, note("after"), "LaterSample");
    for (int frame = 0; idle.IsPending() && frame < 1000; ++frame) {
        EXPECT_TRUE(Templates::Get().IsIncubating());
        Frame();
    }
    // The order of the two ordinary copies is left open; the idle one, though asked for second,
    // has to be last.
    EXPECT_THAT(made, testing::UnorderedElementsAre("before", "after", "idle"));
    EXPECT_EQ(made.back(), "idle");
    EXPECT_FALSE(Templates::Get().IsIncubating());

    made.clear();
    LaterCopy hurried = Templates::Get().InstantiateWhenIdle("LaterSample", holder, noteNode("hurried"));
    hurried.Complete();
    EXPECT_THAT(made, ElementsAre("hurried"));
    {
        // This owner ends before a frame has run, so the callback must not be called.
        const Owner gone;
        Templates::Get().InstantiateWhenIdle("LaterSample", holder, {&gone, [&](Node&) { made.push_back("gone"); }});
    }
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
    }
    EXPECT_THAT(made, ElementsAre("hurried"));
    EXPECT_FALSE(Templates::Get().IsIncubating());
    // Before, after, idle and hurried make four; the copy whose owner went left no node.
    EXPECT_EQ(holder.Children().size(), 4);
}

// Frames that never have a millisecond to spare do not keep a copy made when idle forever, nor whatever waits for
// nothing to be on its way: once no other copy has been for a while, it comes all the same.
TEST_F(SceneTest, ACopyMadeWhenIdleComesEvenWhenNoFrameHasTimeToSpare) {
    Node& holder = Node::Create("holder");
    const Owner owner;
    engine.onFrameEnd.Connect(&owner, [this] {
        // Spins until under half a millisecond of the frame is left.
        while (engine.FrameTimeLeft() >= std::chrono::microseconds(500)) {
        }
    });
    bool made = false;
    const LaterCopy idle =
        Templates::Get().InstantiateWhenIdle("LaterSample", holder, {&owner, [&](Node&) { made = true; }});
    // Twenty steps are a third of a second, too soon for the copy to be forced; 600 more are ten
    // seconds, by which it has to have come.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_FALSE(made) << "not while it may yet get spare time";
    for (int frame = 0; !made && frame < 600; ++frame) {
        Frame();
    }
    EXPECT_TRUE(made);
    EXPECT_FALSE(Templates::Get().IsIncubating());
}

TEST_F(SceneTest, ALaterCopyWhoseParentOrOwnerGoesFirstIsDroppedUnmade) {
    Node& holder = Node::Create("holder");
    int made = 0;
    {
        const Owner gone;
        InstantiateLater<Sample>(holder, Callback<Sample&>(&gone, [&] { ++made; }), "LaterSample");
    }
    const Owner owner;
    Node& doomed = Node::Create("doomed");
    const LaterCopy orphan =
        InstantiateLater<Sample>(doomed, Callback<Sample&>(&owner, [&] { ++made; }), "LaterSample");
    // No frame has run since the copy was asked for, so it loses its parent while still on its
    // way.
    doomed.Destroy();
    LaterCopy cancelled = InstantiateLater<Sample>(holder, Callback<Sample&>(&owner, [&] { ++made; }), "LaterSample");
    cancelled.Cancel();
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
    }
    EXPECT_FALSE(orphan.IsPending());
    EXPECT_FALSE(Templates::Get().IsIncubating());
    EXPECT_EQ(made, 0);
    EXPECT_THAT(holder.Children(), ElementsAre());

    // One whose component fails on it is logged and left out.
    InstantiateLater<Demanding>(holder, Callback<Demanding&>(&owner, [&] { ++made; }), "LaterSample").Complete();
    EXPECT_TRUE(TestLog::TakeException("no child named \"absent\""));
    Frame();
    EXPECT_EQ(made, 0);
    EXPECT_THAT(holder.Children(), ElementsAre());

    // The engine's end drops what is still on its way.
    InstantiateLater<Sample>(holder, Callback<Sample&>(&owner, [&] { ++made; }), "LaterSample");
}

TEST_F(SceneTest, CopiesInOrderComeOneAfterAnotherAndTheRestAtOnceWhenWanted) {
    Node& holder = Node::Create("holder");
    std::vector<int> setUp;
    CopiesInOrder<Sample> copies;
    const auto note = [&](Sample& sample, int index) {
        EXPECT_EQ(sample.GetNode().Parent(), &holder);
        setUp.push_back(index);
    };
    copies.Start(holder, 4, note, "LaterSample");
    EXPECT_THAT(holder.Children(), ElementsAre());
    // Leaves off once at least two copies are there, so that `Complete` is called on a row already
    // under way and has to keep the index order.
    for (int frame = 0; copies.Copies().size() < 2 && frame < 1000; ++frame) {
        Frame();
    }
    copies.Complete();
    EXPECT_THAT(setUp, ElementsAre(0, 1, 2, 3));
    ASSERT_EQ(copies.Copies().size(), 4);
    std::vector<Node*> inOrder;
    for (const Handle<Sample>& copy : copies.Copies()) {
        inOrder.push_back(&copy->GetNode());
    }
    EXPECT_EQ(holder.Children(), inOrder);

    // A new start drops the copy on its way, and a cancelled row makes no more.
    setUp.clear();
    copies.Start(holder, 3, note, "LaterSample");
    // The row of 3 is replaced before a frame has run, so the indices 0 and 1 come from the second
    // row alone.
    copies.Start(holder, 2, note, "LaterSample");
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
    }
    EXPECT_THAT(setUp, ElementsAre(0, 1));
    copies.Start(holder, 2, note, "LaterSample");
    copies.Cancel();
    // After a cancel there is nothing left to complete, so this must make no copy.
    copies.Complete();
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
    }
    EXPECT_THAT(setUp, ElementsAre(0, 1));
    // Four from the first row and two from the second: starting again leaves finished copies in
    // the holder.
    EXPECT_EQ(holder.Children().size(), 6);
    EXPECT_FALSE(Templates::Get().IsIncubating());
}

TEST_F(SceneTest, RestartLeavesOldObjectsTheirServicesUntilTheyAreGone) {
    SceneManager& scenes = engine.Scenes();
    scenes.Register("Boot", [](Scene&) {});
    scenes.Register("Play", [](Scene& scene) { scene.Root().AddComponent<Witness>(); });
    scenes.LoadScene("Play", LoadSceneMode::Additive);
    Frame();
    const Handle<Node> survivor = &Node::Create("survivor");
    survivor->DontDestroyOnLoad();
    // Drops the awake and enable of the scene's load; its component has not started yet, so start
    // is still to come below.
    diary->Take();

    Container::UnbindAll();
    // Index 0 is Boot, the first scene registered. The bindings are gone already, yet the old
    // component must still reach its diary through its last frame.
    const SceneOperation load = scenes.LoadScene(0);
    EXPECT_EQ(Container::Global().TryResolve<Diary>(), nullptr);
    Frame();

    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(diary->Take(), ElementsAre("start", "update", "late", "disable", "destroy"));
    // The fixture's own pointer is the one left, so neither the container nor the destroyed
    // component still holds the diary.
    EXPECT_EQ(diary.use_count(), 1);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(scenes.FindLoaded("Play"), nullptr);
}

TEST_F(SceneTest, ChildContainerHidesItsParentUntilItGoes) {
    Witness& witness = Node::Create("node").AddComponent<Witness>();
    {
        Container round(&Container::Global());
        // `round` has no diary of its own yet, so the lookup falls through to the global one;
        // binding one hides that until `round` is destroyed at the end of the block.
        round.Inject(witness.GetNode());
        EXPECT_EQ(witness.diary.TryGet(), diary.get());
        const Diary& own = round.BindNew<Diary>();
        EXPECT_EQ(witness.diary.TryGet(), &own);
    }
    EXPECT_EQ(witness.diary.TryGet(), diary.get());
    EXPECT_THAT([] { Container::Global().Resolve<Demanding>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Demanding")));
}

TEST_F(SceneTest, TemplateFaultsFailByNameAndLeaveNothing) {
    Node& parent = Node::Create("parent");
    EXPECT_THAT([&] { Instantiate<Demanding>(parent, "NodeSample"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no child named \"absent\"")));
    EXPECT_THAT([&] { Instantiate<Demanding>(parent, "Nowhere"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Nowhere.qml")));
    Frame();
    EXPECT_THAT(parent.Children(), ElementsAre());
}

TEST_F(SceneTest, TemplateTalksThroughPropertiesAndSignals) {
    auto& sample = Instantiate<Sample>(engine.Canvas(), "NodeSample");
    Node& node = sample.GetNode();
    Json heard;
    node.On("picked", {&sample, [&](const Json& arguments) { heard = arguments; }});
    // The template answers with its signal within this call, so `heard` is filled without a frame;
    // the signal's arguments arrive as one array.
    node.Call("pick");
    EXPECT_EQ(heard, Json::array({2, "pear"}));
    EXPECT_FALSE(sample.absent);
    EXPECT_THROW(node.Set("unknown", 1), std::runtime_error);

    node.Set("names", Json::array({"apple"}));
    const Handle<Witness> row = &node.Require("rows/apple").AddComponent<Witness>();
    // Emptying the names takes the row away from the template's side while a component still sits
    // on it; the handle must end empty all the same.
    node.Set("names", Json::array());
    node.Destroy();
    Frame();
    Frame();
    EXPECT_FALSE(row);
}

TEST_F(SceneTest, PositionsPointUpAndAddToTheLayout) {
    Node& title = *Instantiate<Sample>(engine.Canvas(), "NodeSample").title;
    EXPECT_EQ(title.WorldPosition(), (Vector2{150, 1845}));

    title.Parent()->SetScale(2);
    // At scale 2 a local offset of (100, -50) spans (200, -100) in the world, so without it the
    // title would stand at (100, 1870). Up is positive, so going down to 1770 gives a negative y.
    title.SetWorldPosition({300, 1770});
    EXPECT_EQ(title.WorldPosition(), (Vector2{300, 1770}));
    EXPECT_EQ(title.LocalPosition(), (Vector2{100, -50}));
}

} // namespace
} // namespace plinkary
