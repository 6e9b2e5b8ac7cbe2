/*
 * Tests how jobs run, alone and in groups: order, prerequisites, progress, exceptions, lifetime
 * and threads. Note jobs append to a shared list as they run, which records the order, while
 * ManualJob stays running until a test calls Finish. Whatever depends on time, the end of a frame
 * or another thread moves on when the test steps the engine.
 */
#include "core/jobs/CoroutineJob.h"
#include "core/jobs/GroupJob.h"
#include "core/jobs/JobFactory.h"
#include "core/jobs/ThreadJob.h"
#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

/// Runs until the test finishes it.
class ManualJob final : public Job {
public:
    explicit ManualJob(float weight = 1) : _weight(weight) {}
    float Weight() const override { return _weight; }

private:
    void Execute() override {}
    // Keeps the job in Running after Execute returns, so that a test can look at the group while a
    // child is unfinished.
    bool FinishAfterExecution() const override { return false; }

    float _weight;
};

struct JobTest : testing::Test, Owner {
    JobPtr Note(std::string text) {
        return std::make_shared<LambdaJob>(Callback<>(this, [this, text] { notes.push_back(text); }));
    }

    Engine engine;
    std::vector<std::string> notes;
};

// The six starts are outer itself, a, inner, b, the empty group and c; the nullptr is skipped. An
// empty group logs a message and still finishes, or c would not run.
TEST_F(JobTest, ASequenceRunsInOrderAndItsStartListenersHearEveryDescendant) {
    auto inner = std::make_shared<SequenceGroupJob>();
    inner->Add(Note("b"), nullptr, std::make_shared<GroupJob>());
    SequenceGroupJob outer({Note("a"), inner, Note("c")});
    int starts = 0;
    outer.OnWillStart.Connect(this, [&] { ++starts; });
    inner->OnFinished.Connect(this, [this] { notes.emplace_back("inner done"); });

    outer.Run();

    EXPECT_THAT(notes, ElementsAre("a", "b", "inner done", "c"));
    EXPECT_EQ(starts, 6);
    EXPECT_EQ(outer.State(), JobState::Finish);
    EXPECT_TRUE(TestLog::Contains("[Job] Group is empty"));
    EXPECT_TRUE(TestLog::Contains("Finish: SequenceGroupJob  -----> 0 s"));
}

// With weight w for each note, progress is (w + 5 * 0.5) / (2w + 5) = 0.5. It still reads 0 until
// the engine steps. A job's own progress is capped at 1.
TEST_F(JobTest, GroupProgressIsWeightedAndWaitsForTheEndOfTheFrame) {
    const auto heavy = std::make_shared<ManualJob>(5);
    SequenceGroupJob sequence({Note("a"), heavy, Note("b")});
    sequence.Run();
    heavy->SetProgress(0.5f);
    EXPECT_EQ(sequence.Progress(), 0);
    engine.Step(16ms);
    EXPECT_FLOAT_EQ(sequence.Progress(), 0.5f);

    heavy->SetProgress(1.5f);
    EXPECT_EQ(heavy->Progress(), 1);
}

TEST_F(JobTest, AGroupStartsEachChildWhenAllItsPrerequisitesHaveFinished) {
    const auto first = std::make_shared<ManualJob>();
    const auto second = std::make_shared<ManualJob>();
    GroupJob group;
    const auto last = group.Add(Note("last"));
    // A prerequisite may be named before it is added to the group. Here "last" waits for both
    // "after first" and second, so finishing first alone releases only "after first".
    last.DependsOn(group.Add(Note("after first")).DependsOn(first), second);
    group.Add(first);
    group.Add(second);
    // Adding a job the group already holds gives back an empty handle.
    EXPECT_FALSE(group.Add(first));

    group.Run();
    EXPECT_EQ(second->State(), JobState::Running);
    first->Finish();
    EXPECT_THAT(notes, ElementsAre("after first"));
    second->Finish();
    EXPECT_THAT(notes, ElementsAre("after first", "last"));
    EXPECT_EQ(TestLog::Count("Finish: GroupJob"), 1);
}

// Run passes the exception on without finishing the sequence: b never runs and the state stays
// Running.
TEST_F(JobTest, AnExceptionReachesTheCallerAndStopsTheGraph) {
    const auto failing = std::make_shared<LambdaJob>([] { throw std::runtime_error("no"); });
    SequenceGroupJob sequence({Note("a"), failing, Note("b")});
    EXPECT_THROW(sequence.Run(), std::runtime_error);
    EXPECT_THAT(notes, ElementsAre("a"));
    EXPECT_EQ(sequence.State(), JobState::Running);
}

TEST_F(JobTest, ARunningJobKeepsItselfAliveUntilItFinishes) {
    // The test keeps only a weak pointer, so the running job must hold itself. The first step
    // reaches 0.2 s of the 0.3 s wait, the second passes it, and the job is then released.
    const std::weak_ptr job = JobFactory::CreateAndRun<SequenceGroupJob>(
        std::vector<JobPtr>{std::make_shared<FuncCoroutineJob>(WaitForSeconds(0.3s)), Note("waited")});
    engine.Step(0.2s);
    EXPECT_TRUE(notes.empty());
    engine.Step(0.2s);
    EXPECT_THAT(notes, ElementsAre("waited"));
    EXPECT_TRUE(job.expired());
}

TEST_F(JobTest, AThreadJobWorksOffTheMainThreadAndReportsOnIt) {
    bool workedOnMain = true;
    std::vector<float> reported;
    // The lambda captures job by reference because the variable is filled only once the job has
    // been built. It also uses other locals, so the test must not return before the job finishes.
    std::shared_ptr<Job> job = std::make_shared<LambdaThreadJob>([&] {
        workedOnMain = ThreadPool::IsMainThread();
        job->SetProgress(0.5f);
    });
    job->OnProgressed.Connect(this, [&](Job&, float progress) {
        EXPECT_TRUE(ThreadPool::IsMainThread());
        reported.push_back(progress);
    });

    job->Run();
    // Progress and the finish reach the main thread through the engine's steps, so waiting without
    // stepping would never end.
    while (job->State() != JobState::Finish) {
        engine.Step(16ms);
    }
    EXPECT_FALSE(workedOnMain);
    EXPECT_THAT(reported, ElementsAre(0, 0.5f, 1));
}

} // namespace
} // namespace plinkary
