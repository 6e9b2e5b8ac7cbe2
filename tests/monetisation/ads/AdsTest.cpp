/*
 * Plays rewarded ads, interstitials, consent and the ads overlay through in the booted game. A
 * test typically edits the config table or tells StandInAdSdk to fail, asks for an ad through IAds
 * or AdvertisementManager, then acts on the placeholder ad. Results of rewarded requests collect
 * in outcomes, in order, so a missing or doubled callback shows up as a wrong list. A shown ad is
 * used up, which is why WaitForAds stands between many of the steps.
 */
#include "monetisation/ads/AdsGameTest.h"

#include "backend/consent/GDPRSubSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/startup/Bootstrap.h"
#include "engine/device/Device.h"
#include "monetisation/ads/IRemoveAdsPurchase.h"
#include "monetisation/ads/InitializeAdsJob.h"
#include "monetisation/ads/debug/KOVAView.h"
#include "monetisation/ads/debug/PlinkVornAdToggleViewAdapter.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "monetisation/ads/warning/RewardedAdWarningConfig.h"
#include "round/statistics/UserStatistic.h"
#include "ui/ads/IAds.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class AdsTest : public AdsGameTest {
protected:
    /// Every second hit of "spot" is due an interstitial.
    void AllowInterstitials(bool withInfoScreen = false) {
        const auto config = Table<AdsRegistryConfig>();
        // Zero lets interstitials through on a first launch, where they are otherwise held back,
        // as the test on new players shows.
        config->sessionConfig.preventIntersitialInterval = 0;
        config->adsInfoModalEnable = withInfoScreen;
        config->placements.push_back({.name = "spot", .enabled = true, .interval = 2});
    }

    RoutineHandle Hit() { return StartRoutine(this, Service<IAds>().HitInterstitial("spot")); }
    // The first hit just raises the count to one of two; the second is due, and its handle is the
    // one to watch.
    RoutineHandle HitUntilDue() {
        Hit();
        return Hit();
    }
    void ExpectEnd(const RoutineHandle& hit) {
        WaitFor("the end of the hit", [&] { return !hit.IsRunning(); });
    }

    Callback<bool> Record() {
        return {this, [this](bool outcome) { outcomes.push_back(outcome); }};
    }
    void ShowRewarded() { Service<IAds>().ShowRewardedAds("", Record()); }

    std::vector<bool> outcomes;
};

TEST_F(AdsTest, AFinishedAdPaysThePlacementsRewardOnceAndCountsAsOneView) {
    Table<AdsRegistryConfig>()->placements.push_back(
        {.name = "gift", .enabled = true, .rewardId = "star", .rewardQuantity = 3});
    // Impressions and payouts go into one list, so the final comparison also proves that the
    // impression comes before the payout.
    std::vector<std::string> heard;
    const auto onImpression = [&](int, const Param& data) {
        heard.push_back(data.As<AdImpression>()->at("placement"));
    };
    Service<GameEventManager>().Listen({this, onImpression}, {GameEvent::Ads::Impression_Reward_Ad});
    const auto onOutcome = [&](bool paid, const std::string& item, int quantity) {
        heard.push_back(fmt::format("{} {} {}", paid, item, quantity));
    };

    Ads().ShowRewardedAds("gift", {this, onOutcome});
    ExpectUi("PlaceholderAd");
    const Seconds gameTime = Time::GameTime();
    Wait(2s);
    Shot("rewarded");
    ExpectNothingCut();
    // The game's clock stands still behind the ad: two seconds of waiting add nothing to it, and
    // it moves on after the ad is closed.
    EXPECT_EQ(Time::GameTime(), gameTime);
    ShowRewarded();
    Tap("Collect");
    WaitForAds();

    EXPECT_THAT(outcomes, ElementsAre(false)) << "a request during the ad fails, and leaves the first one alone";
    EXPECT_THAT(heard, ElementsAre("gift", "true star 3"));
    EXPECT_EQ(Service<GameData>().GetProfileData<UserStatistic>()->statistic->rewardAdsWatched, 1);
    EXPECT_GT(Time::GameTime(), gameTime);
}

TEST_F(AdsTest, EveryUnearnedRewardIsReportedOnceAndTheNextAdLoads) {
    // Four ways to miss the reward: skipping, pressing back, a show that fails and a device that
    // is offline at the moment of the request.
    const std::function<void()> ways[] = {
        [&] { ShowRewarded(), Tap("skipAd"); },
        [&] { ShowRewarded(), ExpectUi("PlaceholderAd"), PressBack(); },
        [&] { Sdk().failingShows[AdType::Rewarded] = 1, ShowRewarded(); },
        [&] { Device::Get().SetOnline(false), ShowRewarded(), Device::Get().SetOnline(true); },
    };
    for (const auto& fail : ways) {
        outcomes.clear();
        fail();
        Wait(1s);
        EXPECT_THAT(outcomes, ElementsAre(false));
        // Another ad must be ready within the second, and the next way in the list relies on it.
        EXPECT_TRUE(Ads().IsRewardedAdsReady(""));
    }
}

TEST_F(AdsTest, ASkippedAdInTheReviveOfferRevivesNothingAndTheRoundEnds) {
    StartAsGuest();
    WaitForAds();
    // With no revives in stock the round has to offer the ad, and a count of zero at the end
    // proves that the skip granted none.
    Service<IInventory>().Clear(ItemId::Revive);
    Tap("newGame");
    Tap("randomOpponent");
    ExpectText("Your turn!");
    Tap("playRound");
    ExpectUi("Game.CoreGameUI");
    // Nobody plays the round, so it takes a while to reach the offer; the longer patience applies
    // to this wait.
    patience = 90s;
    WaitFor("the revive offer", [&] { return SeesUi("Game.ReviveDialog"); });
    patience = 20s;
    Tap("watchAd");
    WaitFor("the ad", [&] { return SeesUi("PlaceholderAd"); });
    Tap("skipAd");

    WaitFor("the end of the round", [&] { return !SeesUi("Game.CoreGameUI"); });
    EXPECT_FALSE(SeesUi("Game.ReviveDialog"));
    EXPECT_EQ(Service<IInventory>().GetItemQuantity(ItemId::Revive), 0);
}

TEST_F(AdsTest, ANewPlayerSeesNoInterstitialsUntilEnoughLaunches) {
    const auto showsAnAd = [&] {
        // The info screen would otherwise come before the interstitial and hide whether one was
        // due.
        Table<AdsRegistryConfig>()->adsInfoModalEnable = false;
        for (int match = 0; match < 3; ++match) {
            Raise(GameEvent::UI::Post_Match);
        }
        Wait(0.5s);
        return SeesUi("PlaceholderAd");
    };
    for (int launch = 1; launch < 4; ++launch) {
        EXPECT_FALSE(showsAnAd()) << launch;
        Relaunch();
        // Boots again and waits for loaded ads, so a missing interstitial can't be put down to an
        // ad that wasn't ready.
        SetUp();
    }
    EXPECT_TRUE(showsAnAd());
    Shot("interstitial");
}

TEST_F(AdsTest, AHitLastsAsLongAsItsAdAndKeepsItsCountWhileNoneIsReady) {
    AllowInterstitials();
    // Hit one of two shows nothing, so its routine has ended by the time StartRoutine returns.
    EXPECT_FALSE(Hit().IsRunning());
    const RoutineHandle hit = Hit();
    Wait(6s);
    EXPECT_TRUE(hit.IsRunning());

    // Set before the ad is closed, because closing it starts the next load, and that is the one
    // that must fail.
    Sdk().failingLoads[AdType::Interstitial] = 1;
    Tap("Back to the game");
    ExpectEnd(hit);
    // The hit becomes due with no ad loaded; it ends at once and the count is kept for later.
    EXPECT_FALSE(HitUntilDue().IsRunning());
    int ends = 0;
    Ads().ShowInterstitialAds("", {this, [&] { ++ends; }});
    // With nothing to show, the callback runs within the call itself instead of being left
    // waiting.
    EXPECT_EQ(ends, 1);

    // Leaves time for the failed load to be repeated. The single hit that follows is already due,
    // since the count was kept.
    Wait(31s);
    Sdk().failingShows[AdType::Interstitial] = 1;
    const RoutineHandle failing = Hit();
    EXPECT_TRUE(failing.IsRunning());
    ExpectEnd(failing);
    WaitForAds();
    // The later failing show must not call the earlier request's callback again.
    EXPECT_EQ(ends, 1);
}

TEST_F(AdsTest, TheInfoScreenComesOnceBeforeTheFirstInterstitial) {
    AllowInterstitials(true);
    HitUntilDue();
    ExpectText("Thanks for playing!");
    Wait(1s);
    Shot("ads-info");
    Tap("playForFree");
    Tap("skipAd");
    WaitForAds();

    // The second due hit goes straight to the ad, without the info screen.
    HitUntilDue();
    ExpectUi("PlaceholderAd");
}

TEST_F(AdsTest, RemovingAdsOnTheInfoScreenSparesTheInterstitialButKeepsRewardedAds) {
    struct Store final : IRemoveAdsPurchase {
        void Purchase(Callback<> onBought) override {
            // The item is in the inventory before onBought runs, so whatever reacts to the
            // purchase already sees ads as removed.
            Container::Global().Resolve<IInventory>().Add(ItemId::RemoveAdsDurable, 1);
            onBought();
        }
    };
    Container::Global().Bind<IRemoveAdsPurchase>(std::make_shared<Store>());
    AllowInterstitials(true);

    const RoutineHandle hit = HitUntilDue();
    Tap("purchase");
    ExpectEnd(hit);

    // A hit that is due by its count ends at once now, while rewarded ads stay available.
    EXPECT_FALSE(HitUntilDue().IsRunning());
    EXPECT_TRUE(Ads().IsRewardedAdsReady(""));
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterGrowingWaits) {
    std::vector<long> waits;
    Seconds last = Time::RealtimeSinceStartup();
    const auto note = [&] {
        const Seconds now = Time::RealtimeSinceStartup();
        // Stores the time since the previous failure and makes now the next starting point;
        // rounding absorbs the length of a frame.
        waits.push_back(std::lround((now - std::exchange(last, now)).count()));
    };
    JAQ::Get().OnRewardedFailed.Connect(this, note);
    Sdk().failingLoads[AdType::Rewarded] = 6;

    JAQ::Get().LoadRewardedAd(0s);
    // The six failures come at 0, 30, 90, 180, 360 and 540 seconds, so 545 takes in the last of
    // them.
    Wait(545s);

    EXPECT_THAT(waits, ElementsAre(0, 30, 60, 90, 180, 180));
}

TEST_F(AdsTest, NothingLoadsBeforeConsent) {
    Service<GDPRSubSystem>().ResetGDPR();
    // The reset has to be on disk before the relaunch, which would otherwise load the old consent.
    Service<GameData>().SaveGlobalData(true);
    Relaunch();
    Wait(3s);
    EXPECT_TRUE(JAQ::Get().IsInitialized());
    EXPECT_FALSE(JAQ::Get().IsRewardedReady() || JAQ::Get().IsBannerReady());

    Tap("agree");
    WaitForAds();
}

TEST_F(AdsTest, AnAdThatOutlivesARebootEndsQuietly) {
    ShowRewarded();
    Tap("skipAd");
    WaitForAds();
    ShowRewarded();
    ExpectUi("PlaceholderAd");
    Bootstrap::Reboot();
    Tap("Collect");
    SetUp();

    // The single false comes from the skipped first ad. The second one was closed after the
    // reboot, and its reward goes unreported.
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, LeavingTheSettingsOrTheProfileFromTheMenuHitsItsPlacement) {
    StartAsGuest();
    const auto config = Table<AdsRegistryConfig>();
    config->sessionConfig.preventIntersitialInterval = 0;
    config->adsInfoModalEnable = false;
    for (AdPlacementConfig& placement : config->placements) {
        if (placement.name == "settings" || placement.name == "profile") {
            placement.enabled = true;
            // An interval of 1 makes the first time the screen is left due.
            placement.interval = 1;
        }
    }
    const std::pair<const char*, const char*> screens[] = {{"openSettings", "Game.SettingScreen"},
                                                           {"openProfile", "Game.ProfileScreen"}};
    for (const auto& [button, screen] : screens) {
        SCOPED_TRACE(screen);
        Tap(button);
        ExpectUi(screen);
        Wait(1s);
        PressBack();
        ExpectUi("PlaceholderAd");
        Tap("skipAd");
        ExpectMenu();
    }
}

TEST_F(AdsTest, TheWarningGivesTheGoAheadOnlyThroughItsWatchButton) {
    auto& powerup = Table<RewardedAdWarningConfig>()->configs.at(1);
    // Adds a button whose action matches no job, to show that an unknown action closes the dialog
    // and counts as a refusal.
    powerup.buttons.push_back({.localizeButtonText = "Common.ok", .actionType = "NoSuchJob"});
    for (const char* button : {"WatchAds", "Cancel", "close", "NoSuchJob"}) {
        Service<IAds>().ConfirmRewardedAds(powerup.placement, Record());
        Tap(button);
        ExpectNoUi("Game.RewardedAdWarningDialog");
    }
    Service<IAds>().ConfirmRewardedAds("revive", Record());
    Service<IAds>().ConfirmRewardedAds("unknown", Record());
    // The first four results follow the order of the buttons. "revive" and "unknown" open no
    // dialog to tap, so both get the go-ahead at once.
    EXPECT_THAT(outcomes, ElementsAre(true, false, false, false, true, true));

    Service<RewardedAdWaringSystem>().CheckShowRewardedAdWarning({.Amount = 25, .Icon = "coin"});
    ExpectText("to get 25");
    Wait(1.5s);
    Shot("warning");
}

TEST_F(AdsTest, TheOverlayPrintsTheAdsLogLiterallyAndSavesTheSwitches) {
    KOVAView::Load();
    Log::Info("[Ads] <b>bold</b>");
    // The leading space keeps this line out of the overlay: the mark has to stand at the very
    // start.
    Log::Info(" [Ads] unrelated");
    Tap("showAds");
    Tap("Device info");
    ExpectText("[Ads] <b>bold</b>");
    EXPECT_FALSE(Sees("unrelated"));
    Shot("overlay");

    Tap("Networks");
    Tap("Deselect all");
    Shot("overlay-networks");
    // Reads the saved networks rather than the open panel, so the switch must have been stored.
    EXPECT_FALSE(InitializeAdsJob::GetSavedNetworks().at(0).enabled);

    // Testers read it in their own language too.
    auto& localization = Service<LocalizationSystem>();
    localization.currentLanguage = SystemLanguage::French;
    localization.RefreshLabels();
    RunFrames(2);
    ExpectText("Tout cocher");
    Tap("closeNetworks");
    ExpectText("Infos de l’appareil");
}

TEST_F(AdsTest, TheConsoleOpensTheOverlayThatSuitsTheWindowsShape) {
    options.console = true;
    for (const auto& [size, shape] :
         {std::pair{WindowSize{390, 844}, "Portrait"}, {WindowSize{844, 390}, "Landscape"}}) {
        // The new size must be in the options before the relaunch, which builds the window from
        // them.
        options.size = size;
        Relaunch();
        Boot();
        Tap("consoleButton");
        Tap("adsOverlay");
        Tap("showAds");
        Tap("Device info");
        ExpectText(std::string("Orientation: ") + shape);
        ASSERT_NE(KOVAView::Instance(), nullptr);
        EXPECT_EQ(KOVAView::Instance()->GetNode().Name(), std::string("KOVA") + shape);
        Shot(std::string("overlay-") + shape);
    }
}

TEST_F(AdsTest, TheNetworkSwitchesKeepOneAdapterThroughRestarts) {
    AdToggleViewAdapter* const adapter = AdToggleViewAdapter::Attached();
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapter->GetNode().Name(), PlinkVornAdToggleViewAdapter::ObjectName);
    EXPECT_FALSE(adapter->networks.empty());
    Reboot();
    // Comparing pointers shows that the same object outlives the reboot, not that an equal one was
    // made anew.
    EXPECT_EQ(AdToggleViewAdapter::Attached(), adapter);
}

} // namespace
} // namespace plinkary
