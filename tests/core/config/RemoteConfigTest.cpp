/*
 * Runs the remote config start-up jobs over the sample database and looks at which version wins.
 * Launch replaces the Engine, as a new process on the same folder would; Boot makes a new database
 * inside the current one. Clock, folder, published reply and fetch count belong to the fixture and
 * outlive both. So Boot after Boot is a reboot, while Launch and then Boot is a fresh start that
 * finds what earlier ones stored.
 */
#include "core/config/SampleDatabase.h"
#include "core/config/remote/InitializeRemoteConfigSystemJob.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/jobs/GroupJob.h"
#include "core/startup/PlatformSdkJobs.h"
#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Folders.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/time/DeviceClock.h"
#include "platform/backend/ServiceAddress.h"
#include "platform/sdk/PlatformSdk.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

struct RemoteConfigTest : testing::Test, Owner {
    RemoteConfigTest() {
        // The clock reads now at each call, so a test moves time by changing the member.
        DeviceClock::SetSource([this] { return now; });
        Launch();
    }
    // The source captures this fixture, so it is taken out before the members go.
    ~RemoteConfigTest() override { DeviceClock::SetSource({}); }

    /// A new process on the same data folder.
    void Launch() {
        // emplace destroys the old Engine before it builds the new one. The data folder and the
        // host are therefore set up after it, at each launch.
        engine.emplace();
        Folders::SetPersistentData(folder.Path());
        HttpClient::Get().Mount(ServiceAddress::host, [this](const HttpRequest&) {
            ++fetches;
            return published;
        });
    }

    /// Runs the start-up jobs over a new database, and gives the version that it ends up with.
    std::string Boot() {
        Container::UnbindAll();
        // A new database starts at the built-in version "1", so another version at the end was
        // brought by this run.
        database = sample::BuiltInDatabase();
        Container::Global().Bind<PVGameDatabase>(database);
        SequenceGroupJob jobs({std::make_shared<InitializeFirebase>(), std::make_shared<WaitFirebase>(),
                               std::make_shared<InitializeRemoteConfigSystemJob>()});
        jobs.Run();
        // At most 20 frames, so jobs that hang fail the check of their state instead of blocking
        // the test.
        for (int frame = 0; frame < 20 && jobs.State() != JobState::Finish; ++frame) {
            engine->Step(0.02s);
        }
        EXPECT_EQ(jobs.State(), JobState::Finish);
        return database->Get<MultiplayerConfig>()->version;
    }

    void PublishVersion(const std::string& version) {
        published = {.status = 200, .body = R"({"prod_multiplayerConfig": {"version": ")" + version + "\"}}"};
    }

    DateTime now{2025, 3, 1, 12, 0, 0, DateTimeKind::Utc};
    // Until a test publishes something this is an empty response, which serves as a failed fetch.
    HttpResponse published;
    int fetches = 0;
    TemporaryFolder folder;
    std::optional<Engine> engine;
    std::shared_ptr<PVGameDatabase> database;
};

TEST_F(RemoteConfigTest, StartUpWaitsForTheOverridesAndABrokenOneCostsOnlyItself) {
    // A value may be a string that holds JSON or the object itself, and "@type@" is read like
    // "$type". Only names with "prod_" count, so playerSkillsConfig keeps its 20. The broken
    // string and the unknown table do not keep the others from being applied.
    published = {.status = 200, .body = R"({
        "prod_gameDatabaseConfig": "{broken",
        "prod_multiplayerConfig": "{\"version\": \"2\"}",
        "prod_noSuchTable": "{}",
        "prod_posters": {"looks": [{"@type@": "Sample.Striped", "@id@": "1"}, {"@ref@": "1"}]},
        "test_playerSkillsConfig": {"roundsUsedToUpdate": 1}})"};

    EXPECT_EQ(Boot(), "2");

    EXPECT_EQ(database->Get<sample::Posters>()->looks.size(), 2u);
    EXPECT_EQ(database->Get<sample::Posters>()->caption, "v2");
    EXPECT_EQ(database->Get<PlayerSkillsConfig>()->roundsUsedToUpdate, 20);
    EXPECT_EQ(TestLog::Count("Remote override"), 1);
}

TEST_F(RemoteConfigTest, ARebootAppliesTheSameValuesToTheNewDatabaseWithoutFetching) {
    PublishVersion("2");
    Boot();
    int passes = 0;
    // Connected after the first Boot, so passes counts the second alone.
    Container::Global().Resolve<RemoteConfigOverrider>().OnOverrideDatabaseFinish.Connect(this, [&] { ++passes; });
    PublishVersion("3");
    // Seven hours would be enough for a new fetch at a launch, but a reboot in the same process
    // applies the values already in force.
    now += 7h;

    EXPECT_EQ(Boot(), "2");
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(fetches, 1);
}

TEST_F(RemoteConfigTest, FetchedValuesServeLaterLaunchesForSixHours) {
    PublishVersion("2");
    Boot();
    PublishVersion("3");

    // One second short of six hours the stored "2" still serves; at exactly six hours the next
    // launch fetches "3".
    now += 6h - 1s;
    Launch();
    EXPECT_EQ(Boot(), "2");

    now += 1s;
    Launch();
    EXPECT_EQ(Boot(), "3");
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheActiveValuesInForce) {
    // Nothing is published yet, so the built-in version stays.
    EXPECT_EQ(Boot(), "1");
    PublishVersion("2");
    Launch();
    Boot();
    now += 24h;

    // No reply, a refusal by status and a 200 whose body is not JSON. A day has passed, so each
    // launch has cause to fetch, and "2" must survive all three.
    for (const HttpResponse& failure :
         {HttpResponse{}, {.status = 429, .body = "{}"}, {.status = 200, .body = "<html>"}}) {
        published = failure;
        Launch();
        EXPECT_EQ(Boot(), "2");
    }
}

TEST_F(RemoteConfigTest, StartUpGoesOnWhenPostProcessingThrows) {
    // WriteCaption in the sample throws for this version; Boot itself checks that the jobs finish
    // all the same.
    PublishVersion("unusable");
    Boot();
    EXPECT_TRUE(TestLog::TakeException("no caption"));
}

TEST_F(RemoteConfigTest, StartUpGoesOnWithoutThePlatformSdkAndTriesItAgainAtAReboot) {
    PublishVersion("2");
    PlatformSdk::Get().dependencyStatus = DependencyStatus::UnavailableOther;
    EXPECT_EQ(Boot(), "1");
    EXPECT_TRUE(TestLog::Contains("dependencies: UnavailableOther"));

    PlatformSdk::Get().dependencyStatus = DependencyStatus::Available;
    // The result is not checked here, because the values may land after the jobs have finished;
    // hence the extra frames before the version is read.
    Boot();
    for (int frame = 0; frame < 5; ++frame) {
        engine->Step(0.02s);
    }
    EXPECT_EQ(database->Get<MultiplayerConfig>()->version, "2");
}

} // namespace
} // namespace plinkary
