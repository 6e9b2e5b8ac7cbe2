/*
 * Checks tweens and sequences by running frames of 0.1 s and comparing the values they leave
 * behind. Most tests animate the plain integers x and y and collect letters from callbacks in one
 * string, so both progress and callback order can be read as short lists. The others use scene
 * nodes to cover targets, owners and movements that add up.
 */
#include "engine/motion/Tween.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

struct TweenTest : testing::Test, Owner {
    /// Takes `value` from where it is to `to`, evenly.
    Tween Count(int& value, int to, Seconds duration) {
        // Both callbacks refer to the caller's variable, which therefore has to live as long as
        // the tween runs.
        return Tween::To(
                   this, [&value] { return value; }, [&value](int now) { value = now; }, to, duration)
            .SetEase(Ease::Linear);
    }

    std::function<void()> Say(char letter) {
        // The letters land in one string, so their order shows the order of the callbacks.
        return [this, letter] { said += letter; };
    }

    /// The values of `x` after each of the next frames, a tenth of a second apart.
    std::vector<int> RunTenths(int count) {
        std::vector<int> values;
        while (count-- > 0) {
            engine.Step(0.1s);
            values.push_back(x);
        }
        return values;
    }

    Engine engine;
    int x = 0;
    int y = 0;
    std::string said;
};

TEST_F(TweenTest, EasesAreTheCurvesThatTheyName) {
    // The values are the curves at t = 0.25. For instance, OutQuad is 1 - 0.75 * 0.75 = 0.4375,
    // and InBack is negative because it first moves backwards.
    const std::tuple<Ease, float> quarterWay[] = {{Ease::Linear, 0.25f},    {Ease::InSine, 0.0761f},
                                                  {Ease::OutQuad, 0.4375f}, {Ease::InOutCubic, 0.0625f},
                                                  {Ease::InBack, -0.0641f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, expected] : quarterWay) {
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 0.001f) << static_cast<int>(ease);
    }
    // The extra argument sets how far the curve overshoots, and 3 goes beyond the default.
    EXPECT_GT(Eased(Ease::OutBack, 0.7f, 3), Eased(Ease::OutBack, 0.7f));
}

TEST_F(TweenTest, ADelayedYoyoStartsFromTheValueThatItFinds) {
    Count(x, 30, 0.2s).SetDelay(0.2s).SetLoops(3, LoopType::Yoyo).OnStart(Say('s')).OnComplete(Say('c'));
    RunTenths(1);
    // x is changed during the delay, so the tween must run from 10, not from the 0 it had when
    // created. Three yoyo passes go 10 to 30, back to 10 and up to 30, where it rests.
    x = 10;
    EXPECT_THAT(RunTenths(8), ElementsAre(10, 20, 30, 20, 10, 20, 30, 30));
    EXPECT_EQ(said, "sc");
}

TEST_F(TweenTest, AJoinedStepStartsWithTheStepBeforeItAndAnAppendedOneAfterAll) {
    // The first move fills 0 to 0.1 s and the interval 0.1 to 0.2 s. The joined x move starts with
    // the interval but waits 0.1 s, so it runs from 0.2 to 0.4 s. The y move joins that one at 0.2
    // s and ends at 0.5 s, which is why y is 2 after four frames. Then come the callback and the
    // last move, up to 0.6 s.
    const Sequence sequence = Sequence(this)
                                  .Append(Count(x, 10, 0.1s))
                                  .AppendInterval(0.1s)
                                  .Join(Count(x, 30, 0.2s).SetDelay(0.1s))
                                  .Join(Count(y, 3, 0.3s))
                                  .AppendCallback(Say('e'))
                                  .Append(Count(x, 0, 0.1s))
                                  .InsertCallback(0.1s, Say('i'));
    EXPECT_THAT(RunTenths(4), ElementsAre(10, 10, 20, 30));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(said, "i");
    EXPECT_THAT(RunTenths(2), ElementsAre(30, 0));
    EXPECT_EQ(said, "ie");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndLosesNoCallbackInALongFrame) {
    Sequence(this).Append(Count(x, 20, 0.2s)).Append(Count(x, 0, 0.1s)).AppendCallback(Say('.')).SetLoops(5);
    EXPECT_THAT(RunTenths(5), ElementsAre(10, 20, 0, 10, 20));
    // One round takes 0.3 s, so five frames complete one round and part of the next. The scaled
    // frame covers 10 s and must still deliver the callback of each remaining round.
    Time::SetTimeScale(100);
    RunTenths(1);
    EXPECT_EQ(said, ".....");
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    const Tween dropped = Count(x, 10, 1s).OnComplete(Say('x'));
    Tween completed = Sequence(this).Append(Count(y, 10, 1s)).AppendCallback(Say('a')).OnComplete([&] {
        // The completion callback kills its own tween again and clears the handle. Neither may run
        // the callback a second time.
        completed.Kill(true);
        completed = {};
        said += 'b';
    });
    RunTenths(2);
    // A plain kill leaves x at 2, its value after 0.2 s, and skips the completion callback. The
    // later Kill with true finds the tween already ended and changes nothing.
    dropped.Kill();
    // Completing moves y to 10 and runs the sequence's inner callback before its own, hence a and
    // then b.
    completed.Kill(true);
    dropped.Kill(true);
    RunTenths(20);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(said, "ab");
}

TEST_F(TweenTest, EndsWithItsOwnerItsTargetOrAnExceptionAndReleasesWhoeverWaits) {
    auto owner = std::make_unique<Owner>();
    Node& node = Node::Create("target");
    // The first callback destroys the sequence's owner while the sequence is running, so the
    // second must not be called.
    Sequence(owner.get()).AppendCallback([&] { owner.reset(); }).AppendCallback(Say('o'));
    const Tween throwing = Tween::Run(this, 1s, [](float) { throw std::runtime_error("broken setter"); });
    StartRoutine(this, [&]() -> Routine {
        // The fade ends because its node is destroyed, not because it completes. The letter t is
        // therefore never added, but the waiting routine still goes on and adds w.
        co_await Tween::Fade(this, node, 0, 1s).OnComplete(Say('t'));
        said += 'w';
    });
    RunTenths(1);
    EXPECT_EQ(said, "");
    node.Destroy();
    RunTenths(2);
    EXPECT_EQ(said, "w");
    EXPECT_FALSE(throwing.IsActive());
    EXPECT_TRUE(TestLog::TakeException("broken setter"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    // With a scale of 0 the plain tween stays at 0, while the unscaled one moves by 1 in each
    // tenth.
    Time::SetTimeScale(0);
    Count(x, 10, 1s).SetUnscaled();
    Count(y, 10, 1s);
    EXPECT_THAT(RunTenths(2), ElementsAre(1, 2));
    EXPECT_EQ(y, 0);
}

TEST_F(TweenTest, RelativeMovesAddUpAndPunchesComeToRest) {
    Node& node = Node::Create("moved");
    Node& other = Node::Create("other");
    // The moves overlap on one node and must add up to (200, 50). The shake and the punch end with
    // no offset of their own.
    Tween::MoveBy(this, node, {100, 0}, 0.5s);
    Tween::MoveBy(this, node, {100, 50}, 1s);
    Tween::Shake(this, node, {20, 20}, 1s);
    Tween::PunchScale(this, node, 0.25f, 0.4s, 5);
    Tween::Path(this, other, {{10, 900}, {300, 400}}, 0.4s).SetEase(Ease::Linear);
    RunTenths(1);
    EXPECT_GT(node.Scale().x, 1.1f);

    // Completing the tweens of one node must leave the path of the other running.
    Tween::KillAll(node, true);
    EXPECT_LT((node.LocalPosition() - Vector2{200, 50}).Magnitude(), 0.01f);
    EXPECT_NEAR(node.Scale().x, 1, 0.001f);
    RunTenths(1);
    // Two frames have passed, half of the path's 0.4 s, which puts the node on the first of its
    // two points.
    EXPECT_LT((other.WorldPosition() - Vector2{10, 900}).Magnitude(), 0.01f);
    RunTenths(2);
    EXPECT_LT((other.WorldPosition() - Vector2{300, 400}).Magnitude(), 0.01f);
}

} // namespace
} // namespace plinkary
