/*
 * Covers which banner a placement brings, when it takes room at the screen's bottom, and how
 * banner records are read. Tests add banners and a placement to the live BannerDatabase, then
 * enter and leave the placement through IBannerSystem. What shows is read from OnPlacementShow,
 * from StandInAdSdk for the network's banner, and from the viewport's bottom inset. The last test
 * needs no game and works on the records alone.
 */
#include "monetisation/ads/AdsGameTest.h"

#include "engine/scene/Templates.h"
#include "engine/window/Viewport.h"
#include "foundation/json/Serializer.h"
#include "matches/play/MatchScreens.h"
#include "monetisation/banners/BannerAds.h"
#include "monetisation/banners/IBannerSystem.h"
#include "monetisation/banners/records/BannerActions.h"
#include "monetisation/banners/records/BannerDatabase.h"
#include "support/game/MatchScreenTest.h"
#include "ui/ads/FloatBannerSlot.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class BannerTest : public AdsGameTest {
protected:
    IBannerSystem& Banners() { return Service<IBannerSystem>(); }

    void AddPlacement(int interval, std::vector<WatefallInfo> waterfalls) {
        Table<BannerDatabase>()->placements.push_back(
            {.placementName = "spot", .enable = true, .interval = interval, .waterfalls = std::move(waterfalls)});
    }

    BannerConfig& AddBanner(std::string id, BannerType type = BannerType::StoreRedirect) {
        // The table holds the banner by shared pointer, so the returned reference stays good when
        // more are added, and a test can switch the banner off later.
        const auto banner = Table<BannerDatabase>()->configs.emplace_back(std::make_shared<BannerConfig>());
        banner->id = std::move(id);
        banner->enable = true;
        banner->type = type;
        banner->showType = BannerShowType::BotBanner;
        return *banner;
    }

    /// The ids of the banners that so many visits bring, with "-" for none.
    std::string Visit(int times) {
        std::string ids;
        // Each visit starts as "-", and the listener overwrites it with the first letter of the
        // banner's id.
        const Connection listening = Banners().OnPlacementShow.Connect(
            this, [&](const std::string&, const BannerConfig& shown) { ids.back() = shown.id.front(); });
        while (times-- > 0) {
            ids += '-';
            Banners().EnterPlacement("spot", false);
            Banners().EnterPlacement("spot", ids.back() != '-');
            Banners().ExitPlacement("spot");
        }
        // The listener refers to the local string, so it has to go before the method returns.
        listening.Disconnect();
        return ids;
    }

    static bool TakesRoom() { return Viewport::Get().SafeBottom() > 0; }
};

TEST_F(BannerTest, AvailableBannersOfOnePriorityTakeTurns) {
    BannerConfig& a = AddBanner("A");
    BannerConfig& b = AddBanner("B");
    AddBanner("C");
    AddBanner("Native", BannerType::NativeAds);
    AddBanner("Off").enable = false;
    // The second number is the priority, lowest first. Of priority 1 the unknown id, the native ad
    // and the disabled banner are passed over, which leaves A and B to alternate. A visit enters
    // twice, so the first one ends at two of three entries and brings nothing.
    AddPlacement(3, {{"missing", 1}, {"Native", 1}, {"A", 1}, {"Off", 1}, {"B", 1}, {"C", 2}});

    EXPECT_EQ(Visit(5), "-ABAB");
    EXPECT_FALSE(TakesRoom()) << "a banner without a picture collapses the slot";
    a.enable = b.enable = false;
    // C has its turn when nothing of priority 1 is available, and loses it again once B is back.
    EXPECT_EQ(Visit(2), "CC");
    b.enable = true;
    EXPECT_EQ(Visit(2), "BB");
}

TEST_F(BannerTest, TheNetworksBannerTakesRoomOnlyWhileItIsShown) {
    AddPlacement(0, {{"network_bottom", 1}});
    const auto expectShown = [&](bool shown) {
        Wait(0.2s);
        EXPECT_EQ(Sdk().IsBannerShown(), shown);
        EXPECT_EQ(TakesRoom(), shown);
    };
    Raise(GameEvent::UI::Show_Banner_Ads);
    Banners().EnterPlacement("spot", false);
    // The earlier Show isn't saved up against this Hide: with no Hide open it changes nothing, so
    // one Hide is now outstanding.
    Raise(GameEvent::UI::Hide_Banner_Ads, false);
    expectShown(false);

    // Two are outstanding now. The first Show leaves one and the banner stays hidden; the second
    // clears it and the banner appears.
    Raise(GameEvent::UI::Hide_Banner_Ads, false);
    Raise(GameEvent::UI::Show_Banner_Ads, false);
    expectShown(false);
    Raise(GameEvent::UI::Show_Banner_Ads, false);
    expectShown(true);
    Shot("banner");
    ExpectNothingCut();

    Banners().ExitPlacement("spot");
    Banners().EnterPlacement("spot", false);
    expectShown(true);

    Service<IInventory>().Add(ItemId::RemoveAdsDurable, 1);
    expectShown(false);
    AddBanner("Offer", BannerType::DisableIAP);
    Table<BannerDatabase>()->placements.back().waterfalls.push_back({"Offer", 2});
    // Owning the removal item rules out the network's banner and the offer to remove ads alike, so
    // the visit stays empty.
    EXPECT_EQ(Visit(1), "-");
}

TEST_F(BannerTest, ARebootTakesTheBannerDown) {
    AddPlacement(0, {{"network_bottom", 1}});
    Banners().EnterPlacement("spot", false);
    ASSERT_TRUE(Sdk().IsBannerShown());

    Reboot();

    // Both must go: a banner left in the SDK would cover the menu, and a leftover inset would keep
    // an empty strip.
    EXPECT_FALSE(Sdk().IsBannerShown() || TakesRoom());
}

TEST_F(BannerTest, AFloatingBannerFillsOnlyItsOwnKindOfSlot) {
    FloatBannerSlot& slot = Instantiate<FloatBannerSlot>(Node::Canvas());
    slot.GetNode().Set("z", 50);
    slot.GetNode().Set("width", 984);
    slot.enablePlacement = true;
    std::vector<bool> changes;
    slot.OnShowAd.Connect(this, [&](bool shown) { changes.push_back(shown); });
    RunFrames(2);

    Banners().EnterPlacement("match_result", true);
    WaitFor("its picture", [&] { return !slot.GetNode().Require("foreground").Get<std::string>("source").empty(); });
    Shot("float-banner");
    // The banner fills the slot in the layout and reserves nothing at the screen's bottom.
    EXPECT_FALSE(TakesRoom());
    Banners().ExitPlacement("match_result");

    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(BannerTest, ABannerPlaceholderWaitsSwitchedOffAndTakesABannersHeightEachTimeItIsSwitchedOn) {
    Node& placeholder = Templates::Get().Instantiate("BannerAds", Node::Canvas());
    RunFrames(1);
    EXPECT_FALSE(placeholder.IsActiveSelf()) << "it switches itself off once it wakes";

    const Viewport::Metrics screen = Viewport::Get().GetMetrics();
    // The height is 50 units at 160 dots per inch, so 480 gives 150 and 420 gives 131.25, rounded
    // to 131. Halves go to the even number: 168 gives 52.5 and becomes 52, 184 gives 57.5 and
    // becomes 58.
    const std::pair<float, float> heights[] = {{480, 150}, {160, 50}, {168, 52}, {184, 58}, {420, 131}};
    float previous = placeholder.Get<float>("preferredHeight");
    for (const auto& [dotsPerInch, height] : heights) {
        SCOPED_TRACE(dotsPerInch);
        Viewport::Metrics metrics = screen;
        metrics.dotsPerInch = dotsPerInch;
        Viewport::Get().SetMetrics(metrics);
        placeholder.SetActive(true);
        // Switching on doesn't measure at once, so for one frame the placeholder keeps the height
        // of the previous round.
        EXPECT_FLOAT_EQ(placeholder.Get<float>("preferredHeight"), previous) << "not before the next frame";
        RunFrames(1);
        EXPECT_FLOAT_EQ(placeholder.Get<float>("preferredHeight"), height);
        EXPECT_FLOAT_EQ(BannerAds::GetBannerHeight(), height);
        previous = height;
        placeholder.SetActive(false);
    }
    // The viewport is shared, so the real metrics are put back for whatever runs next.
    Viewport::Get().SetMetrics(screen);
}

using BannerInMatchTest = MatchScreenTest;

TEST_F(BannerInMatchTest, TheStoreBannerOfAResultPageOpensTheStore) {
    for (BannerPlacement& placement : Service<PVGameDatabase>().Get<BannerDatabase>()->placements) {
        // Makes the banner due on the first entry instead of after several.
        placement.interval = 0;
    }
    // The slot stands on the page of a round that Ada has yet to play.
    Ui().Show("Game.ResultScreen", ResultScreenParameter{.matchId = MatchWithScores({{unplayed, 4}})->id});
    Wait(2s);

    Tap("inhouseBanner");
    ExpectUi("Game.StoreScreen");
}

TEST(BannerRecords, PartsSurviveTheirTextFormAndUnknownClassesAreRefused) {
    auto banner = Deserialize<BannerConfig>(R"({"type": "CrossPromotion",
        "action": {"$type": "Game.BannerCrossPromotionData, Game", "targetAppIOSId": "other"},
        "visualization": {"type": "Game.BannerVisualData.TypeB", "foregroundUrl": "front"}})");
    banner.ParseToJson();
    // Both parts are cleared so that the values checked below can come from nowhere but the text
    // form.
    banner.action = nullptr;
    banner.visualization = nullptr;
    banner.ParseFromJson();

    EXPECT_EQ(dynamic_cast<BannerCrossPromotionData&>(*banner.action).targetAppIOSId, "other");
    // The record gives no other address than the foreground's, so the first entry is empty but
    // keeps its place.
    EXPECT_THAT(banner.visualization->Urls(), ElementsAre("", "front"));
    // Naming a class that isn't a banner action must fail the whole record instead of leaving the
    // action empty.
    EXPECT_THROW(Deserialize<BannerConfig>(R"({"action": {"$type": "Game.MatchData"}})"), JsonError);
}

} // namespace
} // namespace plinkary
