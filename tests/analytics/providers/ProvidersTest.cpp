/*
 * Checks how each provider turns the same report into the calls its own service takes. The fixture
 * puts a recording sink in place of the platform before any provider is built, so the calls that
 * providers make on starting are caught too, and Take empties it between steps. Providers are
 * called directly, without the manager. A slow social network lets one test hold back the
 * library's start and look at what is kept meanwhile.
 */
#include "analytics/RecordingAnalytic.h"
#include "analytics/providers/AppsFlyerAnalytic.h"
#include "analytics/providers/ByteBrewAnalytic.h"
#include "analytics/providers/FBAnalytic.h"
#include "analytics/providers/FirebaseAnalytic.h"
#include "analytics/providers/FlurryAnalytics.h"
#include "analytics/providers/MixpanelAnalytic.h"
#include "platform/signin/ISocialNetwork.h"
#include "support/TestLog.h"
#include "support/game/SavedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The social network's library, which finishes starting when the test says.
struct SlowSocialNetwork final : ISocialNetwork {
    bool IsInitialized() const override { return initialized; }
    // Holds the callback instead of running it, so the provider stays in its waiting state for as
    // long as the test needs.
    void Initialize(Callback<> onDone) override { pending = std::move(onDone); }
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  Callback<const std::optional<SocialResult>&>) override {}
    void RefreshCurrentAccessToken(Callback<const SocialResult&>) override {}
    void LogOut() override {}
    void Graph(const std::string&, GraphMethod, Callback<const SocialResult&>) override {}

    // The flag is set before the callback runs, so code called from it already finds the library
    // started. Initialize has to come first, since it supplies the callback.
    void FinishStarting() {
        initialized = true;
        pending();
    }

    bool initialized = false;
    Callback<> pending;
};

class ProvidersTest : public SavedGameTest {
protected:
    // The sink is a member with its own initializer, so it exists before this body runs.
    ProvidersTest() { AnalyticsServices::Get().sink = sink; }

    // Hands over the calls and leaves an empty list, so each check sees only what came after the
    // one before.
    std::vector<std::string> Take() { return std::exchange(sink->calls, {}); }

    const std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(ProvidersTest, EachServiceTakesTheValueKindsThatItKnows) {
    FirebaseAnalytic firebase(true);
    FlurryAnalytics flurry(true, nullptr);
    AppsFlyerAnalytic appsFlyer(true);
    MixpanelAnalytic mixpanel(true);
    ByteBrewAnalytic byteBrew(true);
    // Drops what the constructors sent, which is not under test here.
    Take();
    // One value of each kind: a truth value, a number and a text. The key with a space shows which
    // services have it rewritten.
    const AnalyticParams round = {{"Won", true}, {"Score", 12}, {"Days Played", std::string("3")}};
    for (IAnalytic* provider :
         std::initializer_list<IAnalytic*>{&firebase, &flurry, &appsFlyer, &mixpanel, &byteBrew}) {
        provider->LogCustomEvent("Round", round);
    }
    firebase.LogEvent("One", "Days Played", 2.5f);

    // The same round comes out in four forms. Firebase loses the truth value and gets underscores
    // for spaces; Flurry keeps the text and sends the other values empty; AppsFlyer and Mixpanel
    // get them all as text; ByteBrew gets one JSON text in which the kinds survive.
    EXPECT_THAT(Take(), ElementsAre("firebase logEvent Round Score=12 Days_Played=3",
                                    "flurry logEvent Round Won= Score= Days Played=3",
                                    "appsflyer sendEvent Round Won=True Score=12 Days Played=3",
                                    "mixpanel track Round Won=True Score=12 Days Played=3",
                                    "bytebrew newCustomEvent Round value={\n  \"Won\": true,\n  \"Score\": 12,\n"
                                    "  \"Days Played\": \"3\"\n}",
                                    "firebase logEvent One Days_Played=2.5"));
}

TEST_F(ProvidersTest, TheVersionNumberHasTwoDigitsForEachOfFourParts) {
    // Each part is padded or cut to two characters, and a missing or negative part gives 00. So
    // 2.100.3 becomes 02, 10, 03 and 00, with 100 cut to its first two digits, and 3.-1.7.9
    // becomes 03, 00, 07 and 09.
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3", "01020300"}, {"2.100.3", "02100300"}, {"1.4", "01040000"}, {"3.-1.7.9", "03000709"}};
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(FirebaseAnalytic::VersionNumber(name), number) << name;
    }
}

TEST_F(ProvidersTest, PropertiesAndAdsGoWhereEachServiceWantsThem) {
    AppsFlyerAnalytic appsFlyer(true);
    MixpanelAnalytic mixpanel(true);
    ByteBrewAnalytic byteBrew(true);
    Take();
    appsFlyer.SetProperty("ad_remover", "True");
    // Mixpanel takes text properties only. This number sends nothing and leaves a line in the log,
    // while the rank after it goes through.
    mixpanel.SetProperty("played_round", 4);
    mixpanel.SetProperty("player_rank", "Rank_1");
    // The empty ad identifier is left out of the call altogether; the next ad has one and sends it
    // as adID.
    byteBrew.LogShowAds(AdType::Rewarded, "revive", "", "");
    byteBrew.LogShowAds(AdType::Interstitial, "post_round", "ad7", "");

    EXPECT_THAT(Take(), ElementsAre("appsflyer sendEvent ad_remover ad_remover=True",
                                    "mixpanel setPeopleProperty player_rank value=Rank_1",
                                    "bytebrew trackAdEvent  adType=Reward adLocation=revive",
                                    "bytebrew trackAdEvent  adType=Interstitial adLocation=post_round adID=ad7"));
    EXPECT_TRUE(TestLog::Contains("SetProperty played_round Failed"));

    MixpanelAnalytic silent(false);
    silent.LogEvent("Anything");
    EXPECT_THAT(Take(), IsEmpty()) << "the switch off sends nothing";
}

TEST_F(ProvidersTest, ThePurchaseCarriesThePlayersFactsInEachServicesForm) {
    FirebaseAnalytic firebase(true);
    FlurryAnalytics flurry(true, nullptr);
    Take();
    // Price and dollar value differ on purpose, 1.5 and 2, so that swapping them would show. The
    // version, country, days, rank and totals are not arguments: the provider adds them from the
    // player's state.
    firebase.LogPurchaseEvent("coins_1", 1.5f, 2, "EUR", "u1", true, false);
    flurry.LogPurchaseEvent("coins_1", 1.5f, 2, "", "", false, false);

    EXPECT_THAT(Take(), ElementsAre("firebase logEvent InAppPurchase Product_ID=coins_1 Value=1.5 Currency=EUR "
                                    "userId=u1 Value_in_USD=2 Sale=False Current_Version=1.2.3 Country_Code=US "
                                    "isOneTimeOffer=True Days_Played=0 PlayerRank=1 Total_Units_Purchased=0 "
                                    "Total_Amount_Spend_USD=0",
                                    "flurry logEvent PurchaseEvent productID=coins_1 price=1.5 isOneTimeOffer=False"));
}

TEST_F(ProvidersTest, TheSocialNetworkKeepsEventsUntilItsLibraryHasStarted) {
    const auto network = std::make_shared<SlowSocialNetwork>();
    // Bound before the provider is built, so that its start reaches this network and leaves its
    // callback there.
    Container::Global().Bind<ISocialNetwork>(network);
    FBAnalytic facebook(true);
    facebook.Start();
    int started = 0;
    facebook.OnInitialized.Connect(&facebook, [&] { ++started; });
    facebook.LogEvent("FTUE1_Agree");
    facebook.LogPurchaseEvent("coins_1", 4.99f, 4.99f, "", "u1", false, false);
    EXPECT_THAT(Take(), IsEmpty());

    // Opens the gate. The library's setting and the activation go out first, then the two kept
    // reports in their order, and only then what is logged afterwards.
    network->FinishStarting();
    facebook.LogEvent("Later");
    EXPECT_EQ(started, 1);
    EXPECT_THAT(Take(), ElementsAre("facebook setAutoLogAppEventsEnabled  enabled=True", "facebook activateApp ",
                                    "facebook logAppEvent FTUE1_Agree",
                                    "facebook logPurchase fb_mobile_purchase amount=4.99 currency=USD "
                                    "productID=coins_1 price=4.99 userId=u1 isOneTimeOffer=False",
                                    "facebook logAppEvent Later"))
        << "a cached purchase without a currency is in dollars";
}

} // namespace
} // namespace plinkary
