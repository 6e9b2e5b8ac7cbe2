/*
 * Plays the clips of a template called AnimatorSample in steps of 0.1 s and checks node
 * properties, the current state and the order of cues. Triggers, bools and direct Play calls
 * choose a clip, frames move it on, and handlers registered by the fixture record each cue by
 * name. The template's timings fix the numbers expected here.
 */
#include "engine/motion/Animator.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

struct AnimatorTest : testing::Test, Owner {
    AnimatorTest() {
        // Each handler copies the pointer to a string literal, which stays valid after the loop.
        for (const char* cue : {"Halfway", "Shown", "Hidden", "Beat"}) {
            animator.On(cue, this, [this, cue] { cues.emplace_back(cue); });
        }
    }

    void RunTenths(int count) {
        while (count-- > 0) {
            engine.Step(0.1s);
        }
    }

    // The order matters: the template is instantiated under the engine's canvas, and the later
    // references are looked up in its root.
    Engine engine;
    Node& root = Templates::Get().Instantiate("AnimatorSample", engine.Canvas());
    Node& panel = root.Require("panel");
    Node& second = root.Require("second");
    Animator& animator = *Animator::Of(root);
    std::vector<std::string> cues;
};

TEST_F(AnimatorTest, AClipMovesItsTargetsInTurnAndCallsItsCuesEvenWhenHidden) {
    EXPECT_EQ(second.Alpha(), 0);
    root.SetActive(false);
    // The trigger is written in lower case here and as Show elsewhere, and both start the clip.
    // The unknown trigger on the next line is ignored.
    animator.SetTrigger("show");
    animator.SetTrigger("no such trigger");

    RunTenths(4);
    EXPECT_EQ(root.Require("first").Alpha(), 1);
    EXPECT_NEAR(second.LocalPosition().y, -80, 0.01);
    EXPECT_THAT(cues, ElementsAre("Halfway"));

    // Together with the first four frames this makes 0.6 s, the full length of the clip.
    RunTenths(2);
    EXPECT_EQ(second.LocalPosition(), Vector2());
    EXPECT_THAT(cues, ElementsAre("Halfway", "Shown"));
    EXPECT_EQ(animator.State(), "");
    EXPECT_NEAR(animator.ClipLength("Show").count(), 0.6, 1e-9);
}

TEST_F(AnimatorTest, AnInterruptedClipLeavesNothingHalfShownAndSkipsItsCues) {
    animator.SetTrigger("Show");
    RunTenths(1);
    animator.SetTrigger("Hide");
    // Show was cut off after 0.1 s, but its target is already at the final alpha, before another
    // frame runs. Its cues Halfway and Shown are skipped.
    EXPECT_EQ(second.Alpha(), 1);

    // After 0.2 s the fade stands at 0.5. Two more frames end it, and Blush follows without a
    // trigger of its own.
    RunTenths(2);
    EXPECT_NEAR(root.Alpha(), 0.5, 0.001);
    RunTenths(2);
    EXPECT_EQ(animator.State(), "Blush");
    RunTenths(3);
    EXPECT_EQ(panel.Get<Color>("color"), Color::FromRgb(0xFF0000));
    EXPECT_THAT(cues, ElementsAre("Hidden"));
}

TEST_F(AnimatorTest, ALongFrameLosesNoCueAndACueMayStartTheNextClip) {
    animator.On("Halfway", this, [this] { animator.SetTrigger("hide"); });
    // At this speed one frame of 0.1 s covers 10 s of clip time, so each clip is passed in a
    // single step.
    animator.SetSpeed(100);
    animator.SetTrigger("Show");
    RunTenths(2);
    // Hide is triggered during Halfway, yet Shown still comes before Hidden: the frame delivers
    // the running clip's remaining cues first.
    EXPECT_THAT(cues, ElementsAre("Halfway", "Shown", "Hidden"));
}

TEST_F(AnimatorTest, ABoolsLoopResumesAfterATriggerAndEndsAtRest) {
    animator.SetBool("isPulse", true);
    RunTenths(6);
    EXPECT_NEAR(panel.Scale().x, 2, 0.001);
    EXPECT_THAT(cues, ElementsAre("Beat", "Beat"));

    // Blush interrupts the loop, but the bool is still set, so Beat resumes once Blush is over.
    animator.Play("Blush");
    RunTenths(4);
    EXPECT_EQ(animator.State(), "Beat");
    animator.SetBool("isPulse", false);
    // Clearing the bool restores the scale at once, with no frame in between.
    EXPECT_EQ(panel.Scale().x, 1);
    EXPECT_EQ(animator.State(), "");
}

TEST_F(AnimatorTest, ATriggerWaitsWhileDisabledAndAWaitEndsWithTheAnimator) {
    animator.SetEnabled(false);
    animator.SetTrigger("Show");
    const RoutineHandle waiting =
        StartRoutine(this, [this]() -> Routine { co_await animator.WaitStateFinish("Show"); });
    // One second passes while the animator is disabled, more than the clip's 0.6 s. The trigger is
    // kept, and the clip starts from its beginning after enabling.
    RunTenths(10);
    animator.SetEnabled(true);
    RunTenths(3);
    EXPECT_TRUE(waiting.IsRunning());

    // The routine belongs to the fixture, which lives on, so it is the end of the animator that
    // must end the wait. Shown never comes.
    root.Destroy();
    RunTenths(5);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(cues, ElementsAre("Halfway"));
}

TEST_F(AnimatorTest, ALateTrackWithoutAStartTakesTheValueItFindsWhenItBegins) {
    animator.Play("LateFade");
    RunTenths(1);
    // The alpha changes after Play but before the fade begins. Halfway from 0.6 to 0 is 0.3, so
    // the start value is read late.
    panel.SetAlpha(0.6f);
    RunTenths(2);
    EXPECT_NEAR(panel.Alpha(), 0.3, 0.001) << "halfway from the alpha set before the fade began";
}

TEST_F(AnimatorTest, AMistypedPropertyFailsByName) {
    // The message must contain both the clip's name and the misspelled property, which lets an
    // author find the mistake.
    EXPECT_THAT([this] { animator.Play("Mistyped"); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("Mistyped.*opcaity")));
}

} // namespace
} // namespace plinkary
