#include "core/startup/Bootstrap.h"
#include "app/startup/StartScene.h"
#include "core/events/GameEventManager.h"
#include "core/jobs/CoroutineJob.h"
#include "core/jobs/GroupJob.h"
#include "core/startup/Runner.h"
#include "engine/Engine.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace plinkary {
namespace {

/// Loads for a second, then counts an arrival at the first screen.
class SlowConfig final : public BootstrapConfig {
public:
    explicit SlowConfig(int& arrivals) : _arrivals(arrivals) {}

    std::string Name() const override { return "SlowConfig"; }

    JobPtr CreateLoadingJob() override {
        auto loading = std::make_shared<SequenceGroupJob>();
        // Two jobs in a row, the first with an empty callback, give the progress check a half-way
        // point: one job done, one waiting.
        loading->Add(std::make_shared<LambdaJob>(nullptr), std::make_shared<FuncCoroutineJob>(WaitForSeconds(1s)));
        return loading;
    }

    JobPtr CreateChangeSceneJob() override {
        return std::make_shared<LambdaJob>(Callback<>(this, [this] { ++_arrivals; }));
    }

private:
    int& _arrivals;
};

struct BootstrapTest : testing::Test, Owner {
    void Launch() {
        LoadStartScene([this] { return std::make_unique<SlowConfig>(arrivals); });
    }

    void RunFrames(int count) {
        while (count-- > 0) {
            engine.Step(0.1s);
        }
    }

    int arrivals = 0;
    Engine engine;
};

TEST_F(BootstrapTest, RunsTheLoadingJobAndThenTheChangeSceneJob) {
    Launch();
    // Five frames make 0.5 s, short of the one-second wait, so the scene change must not have
    // happened yet.
    RunFrames(5);
    EXPECT_TRUE(Bootstrap::IsBooting());
    EXPECT_EQ(Container::Global().Resolve<Bootstrap>().Progress(), 0.5f);
    EXPECT_EQ(arrivals, 0);

    RunFrames(10);
    EXPECT_FALSE(Bootstrap::IsBooting());
    EXPECT_FALSE(Bootstrap::IsReboot());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BootstrapTest, ARebootDropsTheBindingsAndTheUnfinishedStartButKeepsTheBusAndTheRunner) {
    Launch();
    RunFrames(5);
    // The address is kept to prove that the same bus object survives, not an equal new one.
    const auto* bus = &Container::Global().Resolve<GameEventManager>();
    Container::Global().BindNew<std::string>("service");
    bool delayedRan = false;
    Runner::RunAction(1s, {this, [&] { delayedRan = true; }});

    // Two reboots in one frame must still give a single arrival. The start dropped at 0.5 s must
    // add none.
    Bootstrap::Reboot();
    Bootstrap::Reboot();
    RunFrames(20);

    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(Bootstrap::IsReboot());
    EXPECT_EQ(Container::Global().TryResolve<std::string>(), nullptr);
    EXPECT_EQ(Container::Global().TryResolve<GameEventManager>(), bus);
    EXPECT_TRUE(delayedRan);
}

TEST_F(BootstrapTest, TheRunnerDrainsItsQueuePastAnActionThatThrows) {
    std::string ran;
    Runner::CallOnMainThread([] { throw std::runtime_error("bad action"); });
    // The inner action is queued while the queue is being drained, yet it must run in that same
    // frame.
    Runner::CallOnMainThread({this, [&] { Runner::CallOnMainThread({this, [&] { ran += "nested "; }}); }});
    // Joining first puts the worker's action in the queue before the frame, which makes the
    // expected order certain.
    std::thread([&] { Runner::CallOnMainThread({this, [&] { ran += "worker "; }}); }).join();
    Runner::RunAction(0s, {this, [&] { ran += "now "; }});
    EXPECT_THROW(Runner::CallOnMainThread(nullptr), std::invalid_argument);

    RunFrames(1);
    EXPECT_EQ(ran, "now worker nested ");
    // A second frame shows that the throwing action was not kept and run again.
    RunFrames(1);
    EXPECT_EQ(TestLog::Count("bad action"), 1);
    TestLog::TakeException("bad action");
}

} // namespace
} // namespace plinkary
