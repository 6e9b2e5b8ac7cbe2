/*
 * Holds small manual trials of jobs, timers, saved data, events and tweens, whose outcome is read
 * from the log or seen on screen. The job trials build a group, then pass it to a common `Watch`
 * that connects the log handlers and runs it. The timer trial keeps its manager in a member and
 * polls it from a coroutine. The trials share no state with one another, so they can be started in
 * any order.
 */
#include "tools/devtests/DeveloperTests.h"

#include "backend/versions/ForceUpdateConfig.h"
#include "core/jobs/GroupJob.h"
#include "core/jobs/JobFactory.h"
#include "core/saves/GameData.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeSystem.h"

namespace plinkary {

Routine TestJob::TestCoroutineJob::ExecuteCoroutine() {
    Log::Info("Start coroutine job");
    // Makes the job last a second, so the log shows whether the jobs after it waited for its end.
    co_await WaitForSeconds(1s);
    Log::Info("End coroutine job");
}

Routine TestJob::CoroutineJob3::ExecuteCoroutine() {
    Log::Info("Coroutine Lambda task 3");
    // Makes the function a coroutine although it waits for nothing.
    co_return;
}

void TestJob::ThreadJob4::ExecuteThread() {
    Log::Info("Thread Job task 4");
}

void TestJob::JobFromFactory::Execute() {
    Log::Info("JobFromFactory: arg1 - {}", _arg1);
    Log::Info("JobFromFactory: arg2 - {}", _arg2);
}

void TestJob::Watch(const std::shared_ptr<Job>& group) {
    // Both handlers are connected before `Run`, or the signals of a group that finishes at once
    // would be missed.
    group->OnProgressed.Connect(this, [](Job&, float progress) { Log::Info("Progress: {}", progress); });
    group->OnFinished.Connect(this, [](Job&) { Log::Info("Job finish"); });
    group->Run();
}

void TestJob::JobV2_TestSequenceGroupJob() {
    auto group = std::make_shared<SequenceGroupJob>();
    // The one-second job stands second, so in sequence tasks 2 and 3 should appear only after its
    // end line.
    group->Add(std::make_shared<LambdaJob>([] { Log::Info("Lambda task 1"); }), std::make_shared<TestCoroutineJob>(),
               std::make_shared<LambdaJob>([] { Log::Info("Lambda task 2"); }),
               std::make_shared<LambdaJob>([] { Log::Info("Lambda task 3"); }));
    Watch(group);
}

void TestJob::JobV2_TestGroupJob() {
    auto group = std::make_shared<GroupJob>();
    const auto lambda1 = group->Add(std::make_shared<LambdaJob>([] { Log::Info("Lambda task 1"); }));
    // Gives two independent chains: task 2 waits for task 1, and task 3 waits for the coroutine.
    // Task 2 need not wait the second that task 3 does.
    group->Add(std::make_shared<LambdaJob>([] { Log::Info("Lambda task 2"); })).DependsOn(lambda1);
    const auto coroutine = group->Add(std::make_shared<TestCoroutineJob>());
    group->Add(std::make_shared<LambdaJob>([] { Log::Info("Lambda task 3"); })).DependsOn(coroutine);
    Watch(group);
}

void TestJob::JobV2_TestAllJob() {
    auto group = std::make_shared<GroupJob>();
    group->Add(std::make_shared<LambdaJob>([] { Log::Info("Lambda task 1"); }));
    // The lambda is called on the spot, so the job receives the routine and not the function. It
    // captures nothing, so nothing is lost when the lambda itself goes away.
    group->Add(std::make_shared<FuncCoroutineJob>([]() -> Routine {
        Log::Info("Coroutine Lambda task 2");
        co_return;
    }()));
    group->Add(std::make_shared<FuncCoroutineJob>(WaitForSeconds(0.5s)));
    group->Add(std::make_shared<ThreadJob4>());
    group->Add(std::make_shared<LambdaThreadJob>([] { Log::Info("Thread Job 5"); }));
    Watch(group);
    // Runs on its own, outside the group, so its lines may fall among those of the group.
    JobFactory::CreateAndRun<JobFromFactory>("my arg 1", "my arg 2");
}

void TimerUnitTest::Run() {
    _cloudManager = std::make_shared<CloudTimeManager>();
    _cloudManager->AddTimer(CloudTimeUnit::CreateNewDayTimer("skill_cd", TimeSystem::Now(), 1), false);
    // Stops the countdown of an earlier press; otherwise two loops would write to the log each
    // frame.
    StopAllCoroutines();
    StartCoroutine(Watch());
    _cloudManager->Initialize();
}

Routine TimerUnitTest::Watch() {
    while (true) {
        const auto timer = _cloudManager->GetTimer("skill_cd");
        // A missing timer ends the loop just as an expired one does, so the pointer is valid
        // below.
        if (!timer || timer->Expired(TimeSystem::Now())) {
            Log::Info("End");
            co_return;
        }
        const TimeSpan left = timer->GetExpiredTime(TimeSystem::Now());
        // Hours come from the total, cut to a whole number, and nothing is padded: 5 hours, 3
        // minutes and 9 seconds print as 5:3:9.
        Log::Info("Cooldown : {}:{}:{}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
        co_await NextFrame();
    }
}

void MainAssetTest::TestLoadConfig() {
    Log::Error("{}", _gameData->GetGlobalData<ForceUpdate>()->url);
}

void MainTestGameEvent::Run() {
    // Each handler has an owner of its own, which is what the bus unlistens by.
    auto handler1 = std::make_shared<Owner>();
    auto handler12 = std::make_shared<Owner>();
    auto handler2 = std::make_shared<Owner>();
    const auto handler = [](std::string_view name) {
        // The name is captured as a view, which works because the callers pass string literals,
        // and those last for the whole run.
        return [name](int id, const Param& message) { Log::Error("{}: {}, {}", id, name, message.Text()); };
    };
    _gameEvent->Listen({handler1.get(), handler("Func 1")}, {1});
    // Registered for both ids under one owner, so that dropping one id and dropping the owner can
    // be told apart below.
    _gameEvent->Listen({handler12.get(), handler("Func 1-2")}, {1, 2});
    _gameEvent->Listen({handler2.get(), handler("Func 2")}, {2});
    const auto trackBoth = [this] {
        _gameEvent->Track(1, std::string("Mess 1"));
        _gameEvent->Track(2, std::string("Mess 2"));
    };
    trackBoth();
    Log::Info("----- after ------");
    _gameEvent->Unlisten(handler12.get(), {1});
    // This owner listened to id 2 only, so the call tries the removal of an id it never had.
    _gameEvent->Unlisten(handler2.get(), {1});
    trackBoth();
    Log::Info("----- then ------");
    // Names no ids, unlike the calls above, to try the removal of the whole owner.
    _gameEvent->Unlisten(handler12.get());
    trackBoth();
}

void TestTween::Run() {
    // The running tween has to end before the scale is reset, or it could overwrite the zero on a
    // quick second press.
    _tweener.Kill(true);
    GetNode().SetScale({0, 0});
    _tweener = Tween::Scale(this, GetNode(), 1, 1s).SetEase(Ease::OutBack, overshoot);
}

} // namespace plinkary
