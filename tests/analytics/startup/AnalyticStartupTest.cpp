/*
 * Checks which providers the start-up job registers from a table of services. Init runs the job on
 * the fixture's manager, and the recording sink shows which libraries were started and who hears
 * an event.
 */
#include "analytics/RecordingAnalytic.h"
#include "analytics/config/AnalyticConfig.h"
#include "analytics/manager/AnalyticManager.h"
#include "analytics/providers/FBAnalytic.h"
#include "analytics/providers/MixpanelAnalytic.h"
#include "analytics/startup/AnalyticJobs.h"
#include "support/game/SavedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class AnalyticStartupTest : public SavedGameTest {
protected:
    AnalyticStartupTest() { AnalyticsServices::Get().sink = sink; }

    void Init(const AnalyticConfig& config) {
        // Each call builds a new job with its own copy of the table, so the manager is all that
        // two runs have in common.
        AnalyticInitalizing(manager, std::make_shared<AnalyticConfig>(config)).Init();
    }
    const std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    AnalyticManager& manager = engine.Canvas().AddComponent<AnalyticManager>();
};

TEST_F(AnalyticStartupTest, ProvidersStartInTheirOwnOrderAndTheFirstEntryOfAnIdDecides) {
    AnalyticConfig config;
    // The count of 2 comes from Mixpanel and the social network. The first firebase entry is off,
    // so the enabled one after it is ignored, and tenjin adds no provider.
    config.networks = {{.provider = "mixpanel", .enabled = true}, {.provider = "firebase", .enabled = false},
                       {.provider = "firebase", .enabled = true}, {.provider = "Facebook", .enabled = true},
                       {.provider = "tenjin", .enabled = true},   {.provider = "facebook", .enabled = true}};
    Init(config);
    Init(config);
    manager.FinishInitialize();
    // Drops the start-up calls, so that the list holds nothing but the probe.
    sink->calls.clear();
    manager.LogEvent("Probe");

    EXPECT_EQ(manager.Count(), 2);
    EXPECT_NE(manager.GetAnalyticService<FBAnalytic>(), nullptr);
    EXPECT_THAT(sink->calls, ElementsAre("mixpanel track Probe"))
        << "the social network's library has not started, so its provider keeps the event";
}

TEST_F(AnalyticStartupTest, AKindThatIsRegisteredAlreadyIsNotStartedAgain) {
    AnalyticConfig config;
    config.networks = {{.provider = "mixpanel", .enabled = true}};
    Init(config);
    // Were the second run to build another provider, its constructor would send a second init even
    // if the manager then refused it.
    Init(config);
    EXPECT_THAT(sink->calls, ElementsAre("mixpanel init "));
}

} // namespace
} // namespace plinkary
