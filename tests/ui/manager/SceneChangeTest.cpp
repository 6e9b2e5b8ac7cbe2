/*
 * Loads scenes through the UI manager and checks which UIs go, which stay and which the new scene
 * brings. Two small scenes carry a mark that tells whether they exist, one entered directly and
 * the other behind a loading cover. The last test restarts the app's master scene in the middle of
 * such a change.
 */
#include "app/scenes/MasterScene.h"
#include "ui/layers/LayerCanvas.h"
#include "ui/manager/ProbeTest.h"
#include "ui/scenes/BaseSceneTransition.h"
#include "ui/scenes/MarkRef.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneChange : public ProbeTest {
protected:
    SceneChange() {
        for (const char* name : {"Lobby", "Arena"}) {
            SceneManager::Get().Register(name, [](Scene& scene) { scene.Root().AddComponent<MarkRef>(); });
        }
        Data().sceneDatas = {
            {.Name = "Lobby", .StartLayers = {"A", "Bar"}},
            {.Name = "Arena", .Enter = std::make_shared<LoadingCover>("SceneCover"), .StartLayers = {"B"}},
        };
    }
};

TEST_F(SceneChange, RemovesAllButTheCommonUisAndShowsTheScenesOwn) {
    Ui().Show("Game.BackgroundScreen");
    Ui().Show("D")->AddEventOnHide(Note("caller"));
    Told();

    Ui().LoadScene("Lobby");
    // The story is read before any frame runs, so the hiding happens within LoadScene itself. "D
    // left" is missing because no exit is played.
    EXPECT_THAT(ProcessWide<Story>(), ElementsAre("D hide", "caller"));
    EXPECT_THAT(Shown(), ElementsAre("Game.BackgroundScreen", "A", "Bar"));
}

TEST_F(SceneChange, ChangesRunOneAtATimeBehindTheirCover) {
    Ui().LoadScene("Lobby");
    // All three requests are made in the same frame. They must end with one Arena and no Lobby,
    // not with scenes loaded on top of each other.
    Ui().LoadScene("Arena");
    Ui().LoadScene("Arena");
    WaitFor("the arena", [] { return MarkRef::Find("Arena") != nullptr; });
    EXPECT_EQ(GetDriver().Uis().back(), "SceneCover");
    Shot("scene-cover");

    Wait(3s);
    EXPECT_THAT(Shown(), ElementsAre("B"));
    EXPECT_EQ(MarkRef::Find("Lobby"), nullptr);
    EXPECT_EQ(MarkRef::FindList("Arena").size(), 1u);
}

TEST_F(SceneChange, ASceneCanReplaceItself) {
    Ui().LoadScene("Lobby");
    Ui().LoadScene("Lobby");
    Wait(1s);
    EXPECT_THAT(Shown(), ElementsAre("A", "Bar"));
}

TEST_F(SceneChange, ACoverThatTheChangeRemovedCanBeShownAgain) {
    Ui().ShowLoading();
    Settle();
    Ui().LoadScene("Lobby");
    EXPECT_FALSE(Ui().LoadingShowing());

    // This hide belongs to the cover that the change has already removed. It must not be held
    // against the next show.
    Ui().HideLoading();
    Ui().ShowLoading();
    EXPECT_THAT(Shown(), ElementsAre("A", "Bar", "WaitingCover"));
}

TEST_F(SceneChange, ARestartInMidRequestLeavesNothingBehind) {
    SceneManager::Get().Register("Restarted", BuildMasterScene);
    Ui().Show("A");
    Ui().ShowWaiting("Logging out...");
    Ui().LoadScene("Arena");
    // Stops with the covered change and the waiting dialog both still under way.
    RunFrames(5);

    Container::UnbindAll();
    // Goes past the UI manager, whose bindings have just been dropped.
    SceneManager::Get().LoadScene("Restarted");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(FindObjectsOfType<LayerCanvas>(), IsEmpty());
    // Exactly one lock: a second would be the old manager's, left on the canvas.
    EXPECT_EQ(Node::Canvas().FindAll("InputLock").size(), 1u);
    EXPECT_NE(MarkRef::Find("Systems"), nullptr);
}

} // namespace
} // namespace plinkary
