#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "monetisation/ads/library/JAQ.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "platform/ads/PlaceholderAd.h"
#include "platform/device/DeviceServices.h"
#include "platform/purchasing/StandInPurchasingService.h"
#include "progression/nec/NECDialog.h"
#include "support/game/GameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

// Being an Owner itself, the test can be named as the owner of the callbacks it hands over in Ask.
class NECTest : public GameTest, public Owner {
protected:
    void SetUp() override {
        StartAsGuest();
        WaitFor("the store and the ads",
                [this] { return Service<PurchaseManager>().IsInitialized() && JAQ::Get().IsRewardedReady(); });
    }

    NECConfigInfo& AddPrompt(std::string placement, std::vector<NECButtonInfo> buttons, bool enabled = true) {
        return Service<PVGameDatabase>().Get<NECConfig>()->configs.emplace_back(
            NECConfigInfo{.placement = std::move(placement),
                          .enabled = enabled,
                          .localizeTitle = "NEC.stars_title",
                          .localizeBody = "NEC.stars_body",
                          .buttons = std::move(buttons)});
    }

    static NECButtonInfo WatchAd(Json data) {
        return {.visualizeType = "WatchAds",
                .localizeButtonText = "NEC.watch_ad_stars",
                .actionType = "NECWatchAdsJob",
                .actionData = std::move(data)};
    }
    static NECButtonInfo BuyStars() {
        return {.visualizeType = "PurchaseStore",
                .localizeButtonText = "NEC.buy_stars",
                .actionType = "NECPurchaseStoreItem",
                .actionData = {{"storeId", "Stars_1"}}};
    }

    /// Asks for the prompt, recording what the requester hears.
    void Ask(std::string placement, std::int64_t missing = 1) {
        // Each answer adds its word to one list in the order it arrives, so a comparison with the
        // whole list also catches an answer given twice or a wrong one given besides the right
        // one.
        Service<ICurrencyPrompt>().Show({.Placement = std::move(placement),
                                         .RequiredCurrency = missing,
                                         .OnPassed = {this, [this] { heard.emplace_back("passed"); }},
                                         .OnSkipped = {this, [this] { heard.emplace_back("skipped"); }},
                                         .OnDisabled = {this, [this] { heard.emplace_back("disabled"); }}});
    }

    // Lets the ad run its full length before closing it, so this stands for an ad watched to the
    // end.
    void WatchTheAd() {
        ExpectUi("PlaceholderAd");
        Wait(PlaceholderAd::length);
        Tap("closeAd");
    }

    int Quantity(const char* item) { return Service<IInventory>().GetItemQuantity(item); }

    std::vector<std::string> heard;
};

TEST_F(NECTest, AMissingOrSwitchedOffPromptAnswersOnceAndShowsNothing) {
    AddPrompt("off", {BuyStars()}, false);
    Ask("nowhere");
    Ask("");
    Ask("off");
    Wait(1s);
    // A placement with no prompt, the empty one included, answers "skipped", while a prompt that
    // exists but is switched off answers "disabled". A requester can tell the two apart.
    EXPECT_THAT(heard, ElementsAre("skipped", "skipped", "disabled"));
    ExpectNoUi("Game.NEC.NECDialog");
}

TEST_F(NECTest, ThePromptKeepsTheConfiguredOrderAndLeavesOutMisnamedButtons) {
    // Four of these seven buttons remain. The unknown look "Sparkles", the unknown action and the
    // ad without a reward type are dropped. The quantity "lots" does not drop its button but reads
    // as 0, hence the text "Watch an ad for 0 star" below.
    AddPrompt("test", {BuyStars(),
                       WatchAd({{"rewardType", "star"}, {"quantity", "2"}}),
                       {.visualizeType = "Sparkles", .localizeButtonText = "NEC.buy_stars"},
                       {.visualizeType = "WatchAds", .actionType = "Game.Actions.Nothing"},
                       WatchAd({{"rewardType", "star"}, {"quantity", "lots"}}),
                       WatchAd({{"quantity", 3}}),
                       {.visualizeType = "NECVisualize", .localizeButtonText = "NEC.buy_stars"}});
    Ask("test", 3);
    ExpectUi("Game.NEC.NECDialog");
    ExpectText("You need 3 more star to see the answers.");
    ExpectText("Get 5 stars for $0.99");
    ExpectText("Watch an ad for 2 star");
    ExpectText("Watch an ad for 0 star");
    Shot("prompt");
    ExpectNothingCut();

    std::vector<std::string> shown;
    // A button's node is named after its action, or after its look when it has no action, as the
    // last one shows. The order of these names is the order on screen, which the texts above
    // cannot prove.
    for (const auto& item : Service<UIManager>().FindPresent<NECDialog>().front()->ButtonItems()) {
        shown.push_back(item->GetNode().Name());
    }
    EXPECT_THAT(shown, ElementsAre("NECPurchaseStoreItem", "NECWatchAdsJob", "NECWatchAdsJob", "NECVisualize"));

    Tap("NECVisualize");
    EXPECT_THAT(heard, ElementsAre("skipped")) << "a button without an action skips and stays";
    ExpectUi("Game.NEC.NECDialog");
}

TEST_F(NECTest, AWatchedAdPaysTheButtonsCurrencyThenClosesThePromptAndPasses) {
    // The quantity may be written as a JSON number or as a string, and both must pay 5.
    for (const Json& quantity : {Json(5), Json("5")}) {
        SCOPED_TRACE(quantity.dump());
        // Both rounds ask for the same placement, so the first round's answers and prompt are
        // removed before the second begins.
        heard.clear();
        Service<PVGameDatabase>().Get<NECConfig>()->configs.clear();
        AddPrompt("coins", {WatchAd({{"rewardType", "coin"}, {"quantity", quantity}})});
        const int before = Quantity(ItemId::Coins);
        Ask("coins");
        Tap("NECWatchAdsJob");
        WatchTheAd();
        Tap("claim");
        ExpectNoUi("Game.NEC.NECDialog");
        EXPECT_EQ(Quantity(ItemId::Coins), before + 5);
        EXPECT_THAT(heard, ElementsAre("passed"));
        // The ad just watched is used up, and the next round needs another one loaded before its
        // button is tapped.
        WaitFor("the next ad", [] { return JAQ::Get().IsRewardedReady(); });
    }
}

TEST_F(NECTest, AnAdForAnUnknownRewardTypeGrantsNothingAndDoesNotPass) {
    AddPrompt("gems", {WatchAd({{"rewardType", "gem"}, {"quantity", 5}})});
    const int coins = Quantity(ItemId::Coins);
    const int stars = Quantity(ItemId::Star);
    Ask("gems");
    Tap("NECWatchAdsJob");
    // The ad plays to its end as usual, but no reward dialog follows, so there is no claim to tap.
    // Coins and stars are both checked, to show that an unknown type does not fall back to a known
    // one.
    WatchTheAd();
    ExpectNoUi("Game.NEC.NECDialog");
    EXPECT_THAT(heard, ElementsAre("skipped"));
    EXPECT_EQ(Quantity(ItemId::Coins), coins);
    EXPECT_EQ(Quantity(ItemId::Star), stars);
}

TEST_F(NECTest, BuyingFromThePromptClosesItAndSkipsButCancellingKeepsItOpen) {
    // The cast to a reference throws if another purchasing service is installed, so the test stops
    // here and not at a sheet that never opens.
    auto& store = dynamic_cast<StandInPurchasingService&>(*DeviceServices::Get().purchasing);
    AddPrompt("buy", {BuyStars()});
    const int before = Quantity(ItemId::Star);
    Ask("buy");
    Tap("NECPurchaseStoreItem");
    WaitFor("the payment sheet", [&] { return store.IsSheetOpen(); });
    // Closing the sheet cancels the payment. The notice has to be dismissed before the prompt's
    // buttons can be used again.
    Tap("close");
    ExpectText("Purchase Canceled!");
    Tap("ok");
    ExpectUi("Game.NEC.NECDialog");

    Tap("NECPurchaseStoreItem");
    WaitFor("the payment sheet", [&] { return store.IsSheetOpen(); });
    Tap("payPurchase");
    ExpectUi("Game.RewardDialog");
    ExpectNoUi("Game.NEC.NECDialog");
    EXPECT_EQ(Quantity(ItemId::Star), before + 5);
    // A purchase answers "skipped" although the stars have arrived, so a requester cannot take
    // "passed" as the sign of every gain. The list spans both attempts, and its single entry means
    // that only one of them answered.
    EXPECT_THAT(heard, ElementsAre("skipped"));
}

TEST_F(NECTest, TheStoreButtonOpensTheStoreTabOnlyWhenTheNavigationBarIsShown) {
    AddPrompt("open", {{.visualizeType = "NECVisualize", .actionType = "OpenStoreJob"}});
    Ask("open");
    Tap("OpenStoreJob");
    // Gives the store time to open, so that its absence means the tap was ignored and not that the
    // check came too early.
    Wait(1s);
    ExpectNoUi("Game.StoreScreen");

    Service<UIManager>().Show("Game.NavigationBar");
    Wait(1s);
    Tap("OpenStoreJob");
    ExpectUi("Game.StoreScreen");
    // Unlike a finished ad or purchase, opening the store leaves the prompt in place.
    ExpectUi("Game.NEC.NECDialog");
}

} // namespace
} // namespace plinkary
