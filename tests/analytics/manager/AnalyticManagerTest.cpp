/*
 * Checks how the manager passes reports on to its providers, and how it keeps the service table
 * between launches. Events reported before FinishInitialize wait in a queue and are then replayed,
 * whereas purchases, properties, ads and resumes go straight to the providers present at that
 * moment. A recording provider shows what arrived and in which order. The table's tests use the
 * static methods and the preferences, and need no provider.
 */
#include "analytics/manager/AnalyticManager.h"
#include "analytics/RecordingAnalytic.h"
#include "analytics/config/AnalyticConfig.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

class AnalyticManagerTest : public testing::Test {
protected:
    // Declared first because the manager is a component on this engine's canvas and is held here
    // by reference.
    Engine engine;
    AnalyticManager& manager = engine.Canvas().AddComponent<AnalyticManager>();
    std::shared_ptr<RecordingAnalytic> recorder = std::make_shared<RecordingAnalytic>();
};

TEST_F(AnalyticManagerTest, EventsBeforeStartUpAreReplayedInOrderAheadOfLaterOnes) {
    manager.LogScreen("Game.LoginScreen");
    manager.LogEvent("FTUE1_Agree");
    manager.LogEvent("Named", "", 3);
    manager.LogEvent("Scored", "Score", 12);
    AnalyticParams params = {{"Won", true}};
    manager.LogCustomEvent("Round", params);
    // Changes the map after it was reported. A queue that merely referred to it would replay the
    // round with Late=1.
    params.insert_or_assign("Late", 1);
    manager.LogSpend("star", 2);
    manager.LogEarn("currency", 5);
    // Having a provider does not release the queue; the list stays empty until FinishInitialize.
    manager.AddAnalytic(recorder);
    EXPECT_TRUE(recorder->calls.empty());

    manager.FinishInitialize();
    manager.LogEvent("After");
    // The queue is spent by now, so a second call replays nothing; otherwise the expected list
    // would hold the early events twice.
    manager.FinishInitialize();

    EXPECT_TRUE(manager.Inited());
    EXPECT_THAT(recorder->calls, ElementsAre("screen Game.LoginScreen", "FTUE1_Agree", "Named", "Scored Score=12",
                                             "Round Won=True", "spend star 2", "earn currency 5", "After"))
        << "an empty property name gives a plain event, and a map is sent as it was when reported";
}

TEST_F(AnalyticManagerTest, PurchasesPropertiesAdsAndResumesAreNeverQueued) {
    // No provider is there yet to receive this one. The later SetProperty, made after AddAnalytic,
    // arrives although start-up has not finished.
    manager.SetProperty("ad_remover", "True");
    manager.AddAnalytic(recorder);
    manager.LogPurchaseEvent("coins_1", 0.99f, 0.99f, "USD", "", false, false);
    manager.SetProperty("played_round", 2);
    manager.LogShowAds(AdType::Rewarded, "revive", "", "");
    manager.OnResumeBackground();
    // A plain event does wait at this point. Its absence from the list shows that the other four
    // bypass the queue, rather than that the queue was already open.
    manager.LogEvent("Queued");

    EXPECT_THAT(recorder->calls,
                ElementsAre("purchase coins_1 0.99 USD", "property played_round=2", "ad Rewarded revive", "resume"))
        << "what came before any provider is lost";
}

TEST_F(AnalyticManagerTest, OneProviderOfEachClassAndAFailingOneKeepsNothingFromTheOthers) {
    auto second = std::make_shared<RecordingAnalytic>();
    RecordingAnalytic behind;
    manager.AddAnalytic(recorder);
    manager.AddAnalytic(second);
    manager.AddAnalytic(std::make_shared<OtherRecordingAnalytic>(behind));
    // Three were added and two stay: the second recorder is turned away because its class is
    // taken, and the first one keeps its place.
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.GetAnalyticService<RecordingAnalytic>(), recorder.get());

    manager.LogEvent("Queued");
    // Set before the replay, so the provider that was added first throws both while the queue is
    // emptied and on the direct calls after it.
    recorder->failing = true;
    manager.FinishInitialize();
    manager.LogCustomEvent("Custom", {{"a", 1}});
    manager.LogPurchaseEvent("coins_1", 1, 1, "EUR", "", false, false);
    manager.SetProperty("p", "v");

    EXPECT_THAT(behind.calls, ElementsAre("Queued", "Custom a=1", "purchase coins_1 1 EUR", "property p=v"));
    // Removal goes by class, so the forwarding provider stays although it is a recorder
    // underneath.
    manager.RemoveAnalytic<RecordingAnalytic>();
    EXPECT_EQ(manager.Count(), 1);
}

TEST_F(AnalyticManagerTest, TheConfigurationIsKeptInItsOwnFormForTheNextLaunch) {
    Preferences::Get().SetString(AnalyticManager::configBackupKey, "");
    EXPECT_EQ(AnalyticManager::GetAnalyticConfig(), nullptr);
    // Text that breaks off in the middle has to give null rather than an exception, since the
    // reader may meet it at any launch.
    Preferences::Get().SetString(AnalyticManager::configBackupKey, "{\"networks\":[{\"provider\":");
    EXPECT_EQ(AnalyticManager::GetAnalyticConfig(), nullptr) << "an unreadable copy counts as none";

    AnalyticConfig table;
    // One provider has two identifiers and the other has none, so both a filled and an empty list
    // are written and read back.
    table.networks = {{.provider = "flurry", .enabled = true, .ids = {{"android", "KEY1"}, {"ios", "KEY2"}}},
                      {.provider = "mixpanel", .enabled = false}};
    AnalyticManager::UpdateAnalyticConfig(table);

    // The identifiers are written as a list of platform and id pairs, not as an object keyed by
    // platform. The comparison is exact, down to the order of the fields, so a change of form
    // shows up here.
    EXPECT_EQ(Preferences::Get().GetString(AnalyticManager::configBackupKey),
              R"({"networks":[{"provider":"flurry","enabled":true,"ids":[{"platform":"android","id":"KEY1"},)"
              R"({"platform":"ios","id":"KEY2"}]},{"provider":"mixpanel","enabled":false,"ids":[]}]})");
    const auto kept = AnalyticManager::GetAnalyticConfig();
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->networks.size(), 2u);
    EXPECT_EQ(kept->networks[0].GetId("ios"), "KEY2");
    EXPECT_TRUE(kept->IsEnable("flurry"));
    EXPECT_THAT(kept->GetDisabledNetworks(), ElementsAre("mixpanel"));
}

} // namespace
} // namespace plinkary
