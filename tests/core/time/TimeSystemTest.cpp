/*
 * Checks how game time is derived: an anchor taken from a server, moved on by a trusted clock that
 * the tests set by hand. The fixture binds that clock in the global container before a TimeSystem
 * is added to the canvas, and frames carry changes through to the static Now. Later tests cover
 * the backend and HTTP sources, the switch to device time, and timers, including those that must
 * survive a reload.
 */
#include "core/time/TimeSystem.h"
#include "app/OnlineServices.h"
#include "core/time/ITrustedClock.h"
#include "core/time/TimeData.h"
#include "core/time/TimeManager.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "foundation/time/DeviceClock.h"
#include "platform/backend/IBackendClient.h"
#include "support/TestLog.h"
#include "support/game/SavedGameTest.h"

namespace plinkary {
namespace {

const DateTime trustedStart(2020, 1, 1, 8);
const DateTime serverStart(2024, 3, 3, 23, 59);

// Time stands still here until a test changes now, so expected times can be compared exactly.
struct ManualClock final : ITrustedClock {
    DateTime UtcNow() const override { return now; }
    DateTime now = trustedStart;
};

class TimeSystemTest : public SavedGameTest, public Owner {
protected:
    // The binding must exist before StartClock adds the component that depends on trusted time.
    TimeSystemTest() { Container::Global().Bind<ITrustedClock>(trusted); }

    TimeSystem& StartClock() { return engine.Canvas().AddComponent<TimeSystem>(); }
    void Settle() {
        // Ten frames leave room for replies that arrive some frames after the request.
        for (int frame = 0; frame < 10; ++frame) {
            RunFrame();
        }
    }

    const std::shared_ptr<ManualClock> trusted = std::make_shared<ManualClock>();
};

TEST_F(TimeSystemTest, TheServersTimeAdvancesWithTrustedTimeOncePerFrame) {
    TimeSystem& clock = StartClock();
    int told = 0;
    clock.OnWasGotTime({this, [&] { ++told; }});
    EXPECT_EQ(TimeSystem::Now(), trustedStart);
    EXPECT_FALSE(TimeSystem::WasGotTime());

    clock.UpdateServerTime(serverStart);
    trusted->now += 90s;
    // The trusted clock has already moved 90 s, but Now keeps its value until the next frame, so
    // code within one frame sees one time.
    EXPECT_EQ(TimeSystem::Now(), serverStart);
    RunFrame();
    EXPECT_EQ(TimeSystem::Now(), serverStart + 90s);

    clock.UpdateServerTime(serverStart + 1h);
    // A new server time, unlike trusted time, takes effect at once without a frame.
    EXPECT_EQ(TimeSystem::Now(), serverStart + 1h);
    // Two updates were made, but listeners are told about the first alone.
    EXPECT_EQ(told, 1);
    Reload();
    // The saved opening time also comes from the first update and is not moved by the one an hour
    // later.
    EXPECT_EQ(Record<TimeData>().currentOpen, serverStart);
    EXPECT_TRUE(Record<TimeData>().IsFirstLaunchAllTime());
}

TEST_F(TimeSystemTest, TheTimeIsLoggedAsAShortDateAndALongTime) {
    StartClock().UpdateServerTime(serverStart);
    TimeSystem::LogTime();
    EXPECT_TRUE(TestLog::Contains("UTCNow: 3/3/2024 11:59:00 PM"));
}

TEST_F(TimeSystemTest, OnlyAReadableBackendReplyMovesTheAnchor) {
    OnlineServices& online = OnlineServices::Get();
    online.serverClock = [] { return server::Instant(1'700'000'000s); };
    online.Connect("");
    online.BindClients(Container::Global());
    TimeSystem& clock = StartClock();
    Container::Global().Resolve<IBackendClient>().AuthenticateAnonymous({});
    Settle();

    // This prepared answer has status 200 but a time that is not a number. It serves one request,
    // so the second fetch reaches serverClock.
    online.Faults().Answer("time.read", 200, R"({"status":200,"data":{"server_time":"noon"}})");
    clock.FetchTimeFromServer();
    Settle();
    EXPECT_TRUE(TestLog::Contains("keeps its anchor"));
    EXPECT_FALSE(TimeSystem::WasGotTime());

    clock.FetchTimeFromServer();
    Settle();
    EXPECT_EQ(TimeSystem::Now(), DateTime::FromUnixSeconds(1'700'000'000));
}

TEST_F(TimeSystemTest, TheHttpSourceFallsBackToTrustedTime) {
    // 86400 seconds are exactly one day after the Unix epoch, hence 2 January 1970. The other two
    // bodies fail as a number and as JSON.
    const std::pair<std::string, DateTime> cases[] = {{R"({"timestamp":"86400"})", DateTime(1970, 1, 2)},
                                                      {R"({"timestamp":"soon"})", trustedStart},
                                                      {"<html>", trustedStart}};
    // One clock serves all the cases, so the second also shows that a failed reply replaces the
    // 1970 time with trusted time instead of keeping it.
    TimeSystem& clock = StartClock();
    for (const auto& [body, expected] : cases) {
        HttpClient::Get().Mount("time.example", [body](auto&) { return HttpResponse{.status = 200, .body = body}; });
        clock.Initialize("https://time.example/now");
        Settle();
        // The fallback counts as having got the time, unlike an unreadable backend reply.
        EXPECT_TRUE(TimeSystem::WasGotTime());
        EXPECT_EQ(TimeSystem::Now(), expected) << body;
    }
}

TEST_F(TimeSystemTest, TheDeveloperSwitchIsRemembered) {
    // The preference is written before the component starts, so the clock begins in device time,
    // which is recognised by its Local kind.
    Preferences::Get().SetInt("USE_DEVICE_TIME", 1);
    StartClock();
    EXPECT_EQ(TimeSystem::Now().Kind(), DateTimeKind::Local);
    TimeSystem::SwitchTime();
    EXPECT_EQ(TimeSystem::Now(), trustedStart);
    EXPECT_EQ(Preferences::Get().GetInt("USE_DEVICE_TIME", -1), 0);
}

TEST(CloudTimeUnitTest, ATimerExpiresJustAfterItsEnd) {
    const auto timer = CloudTimeUnit::CreateNewDayTimer("daily", serverStart, 1);
    // The start is 23:59, so one minute is left until the new day. At exactly midnight the timer
    // still counts as running; a millisecond later it has expired.
    EXPECT_EQ(timer.GetExpiredTime(serverStart), TimeSpan(1min));
    EXPECT_FALSE(timer.Expired(serverStart + 1min));
    EXPECT_TRUE(timer.Expired(serverStart + 1min + 1ms));
    EXPECT_EQ(CloudTimeUnit::CreateTimer("epoch", DateTime::UnixEpoch()).StartValue, "116444736000000000");
}

TEST_F(TimeSystemTest, OnlyAnExpiredTimerIsReplacedAndOnlySavedOnesReturn) {
    const auto addAt = [](DateTime now, const std::string& id, bool needSave) {
        TimeSystem::SetCloudTimeNow(now);
        Record<CloudTimeManager>().AddTimer(CloudTimeUnit::CreateCooldownTimer(id, 1h, now), needSave);
    };
    // The first chest timer ends at +1 h, so the one added at +2 h replaces it and ends at +3 h.
    // At +2.5 h that one is still running, so the third is refused and logged.
    addAt(serverStart, "chest", true);
    addAt(serverStart + 2h, "chest", true);
    addAt(serverStart + 150min, "chest", true);
    addAt(serverStart, "passing", false);
    EXPECT_EQ(TestLog::Count("The timer with id chest had been started"), 1);
    Record<CloudTimeManager>().Save();

    Reload();
    Record<CloudTimeManager>().Initialize();
    const auto timers = Record<CloudTimeManager>().ActiveTimer();
    ASSERT_EQ(timers.size(), 1u);
    // Three hours left, seen from the start, proves that the second timer was the one saved.
    EXPECT_EQ(timers[0]->GetExpiredTime(serverStart), TimeSpan(3h));
}

} // namespace
} // namespace plinkary
