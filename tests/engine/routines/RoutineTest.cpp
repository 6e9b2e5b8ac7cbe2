/*
 * Drives coroutines by stepping an engine by hand, so the frame and phase in which each one
 * resumes are exact. Routines hang on `owner` or another object, run straight up to their first
 * wait when started, and then move on inside `Engine::Step`. The tests read the outcome from
 * handles, counters and noted frame numbers once the steps are done.
 */
#include "engine/Engine.h"
#include "engine/Object.h"
#include "support/TestLog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

class RoutineTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(Seconds(1.0 / 60));
        }
    }

    // Members are destroyed in reverse order, so `owner` goes with its routines while the engine
    // still stands.
    Engine engine;
    Object owner;
    std::vector<std::int64_t> frames;
};

struct Counter : Object {
    Routine CountForEver() {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    int count = 0;
};

// Each resumption is noted with its frame and whether the frame's motion (`onAnimate`) has run: an end-of-frame wait
// resumes after the frame's updates, an ordinary one before them.
TEST_F(RoutineTest, ResumesOnTheFrameAndInThePhaseEachWaitNames) {
    std::int64_t animated = -1;
    engine.onAnimate.Connect(&owner, [&animated] { animated = Time::FrameCount(); });
    std::vector<std::string> resumed;
    const auto note = [&resumed, &animated] {
        resumed.push_back(fmt::format("{}{}", Time::FrameCount(), animated == Time::FrameCount() ? " end" : ""));
    };
    owner.StartCoroutine([note]() -> Routine {
        // The second end-of-frame wait begins at the end of frame 1 and so takes a whole frame
        // more, while a condition already true costs none. Half a second is 30 steps, so from
        // frame 2 it ends on frame 32.
        const std::vector<Wait> waits{NextFrame(),
                                      EndOfFrame(),
                                      EndOfFrame(),
                                      WaitUntil([] { return true; }),
                                      WaitForSeconds(0.5s),
                                      WaitUntil([] { return Time::FrameCount() >= 40; }),
                                      WaitUntilEndOfFrame([] { return Time::FrameCount() >= 40; }),
                                      WaitUntilEndOfFrame([] { return Time::FrameCount() >= 44; })};
        note();
        for (const Wait& wait : waits) {
            co_await wait;
            note();
        }
    });
    Frames(50);
    EXPECT_THAT(resumed, ElementsAre("0", "1", "1 end", "2 end", "2 end", "32", "40", "40 end", "44 end"));
}

TEST_F(RoutineTest, OnlyRealTimeCountsASuspensionOrIgnoresTheScale) {
    const RoutineHandle scaled = owner.After(1s, [] {});
    const RoutineHandle real = owner.StartCoroutine([]() -> Routine { co_await WaitForSecondsRealtime(10s); });
    engine.Suspend();
    // This step resumes nothing, but its 20 s count for the real-time wait of 10 s: the 119 frames
    // below last under 2 s by themselves. At scale 0.5 they give the scaled wait 119/120 s, so it
    // needs one frame more.
    engine.Step(20s);
    EXPECT_TRUE(real.IsRunning());

    engine.Resume();
    Time::SetTimeScale(0.5);
    Frames(119);
    EXPECT_FALSE(real.IsRunning());
    EXPECT_TRUE(scaled.IsRunning());
    Frames(1);
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(RoutineTest, MemberRoutineEndsWithItsObjectAndItsAwaiterGoesOn) {
    auto counter = std::make_unique<Counter>();
    const RoutineHandle direct = owner.StartCoroutine(counter->CountForEver());
    owner.StartCoroutine([&]() -> Routine {
        co_await counter->CountForEver();
        co_await direct;
        frames.push_back(Time::FrameCount());
    });
    // Each of the two routines counts once when started and once a frame: 2 + 2 * 2 = 6.
    Frames(2);
    EXPECT_EQ(counter->count, 6);

    counter.reset();
    Frames(2);
    EXPECT_THAT(frames, ElementsAre(3));
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwner) {
    auto doomed = std::make_unique<Object>();
    const auto endBy = [this](const Object& host, std::function<void()> end) {
        host.StartCoroutine([this, end]() -> Routine {
            co_await NextFrame();
            // The routine is still running inside `end`, so it goes on to note 1; it ends at its
            // next wait, and 2 is never noted.
            end();
            frames.push_back(1);
            co_await NextFrame();
            frames.push_back(2);
        });
    };
    endBy(owner, [this] { owner.StopAllCoroutines(); });
    endBy(*doomed, [&doomed] { doomed.reset(); });
    Frames(3);
    EXPECT_THAT(frames, ElementsAre(1, 1));
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsOwnChain) {
    Counter counter;
    const auto fail = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("nested fault");
    };
    owner.StartCoroutine([&]() -> Routine {
        // The fault is thrown in frame 1 and passes up through this await, so 0 is never noted,
        // while the counter's routine still reaches 1 + 2 = 3.
        co_await fail();
        frames.push_back(0);
    });
    counter.StartCoroutine(counter.CountForEver());
    Frames(2);
    EXPECT_TRUE(TestLog::TakeException("nested fault"));
    EXPECT_THAT(frames, ElementsAre());
    EXPECT_EQ(counter.count, 3);
}

} // namespace
} // namespace plinkary
