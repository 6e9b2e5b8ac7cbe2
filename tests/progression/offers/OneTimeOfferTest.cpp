/*
 * Checks when an offer is due and what claiming or refusing it leaves in the player's record, with
 * no dialog involved. The tests set completed rounds, menu entries, play days and the clock by
 * hand, and ask CheckOfferAvailable between the steps. After a yes the record counts a show, so
 * that call belongs only where a show is meant. SetDenyOffer, RefuseOffer or ClaimOffer then
 * decides whether the offer waits some hours, is used up, or gives way to the next one.
 */
#include "analytics/tracking/AnalyticRecords.h"
#include "core/inventory/IInventory.h"
#include "core/player/DayCountData.h"
#include "core/time/TimeSystem.h"
#include "progression/offers/OneTimeOfferSystem.h"
#include "support/game/BootedGameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

OneTimeOfferItemConfig Offer(std::string id, int daysPlayed, std::vector<OneTimeOfferItemData> items = {}) {
    // The tests count on these numbers: due after 3 menu entries, again after 24 hours, and at
    // most 2 shows. With no product id the offer is a gift, and with no items given it holds 50
    // coins.
    return {.daysPlayed = daysPlayed,
            .offerEventId = std::move(id),
            .title = "Dialog.one_time_offer_title",
            .offerItems = items.empty() ? std::vector<OneTimeOfferItemData>{{"currency", 50}} : std::move(items),
            .firstLaunchInterval = 3,
            .durationBetweenShow = 24,
            .maxShowCount = 2};
}

/// The offer's rules on the booted game; the clock moves only when a test moves it.
class OneTimeOfferRulesTest : public BootedGameTest {
protected:
    void SetUp() override {
        // The game has to be booted first, as the record and the table replaced below belong to
        // it.
        BootedGameTest::SetUp();
        Record<OneTimeOfferUserData>() = OneTimeOfferUserData();
        Table<OneTimeOfferConfig>().configs = {Offer("gift", 0), Offer("later", 5)};
        Record<DayCountData>().dayPlayed = 0;
    }

    OneTimeOfferSystem& Offers() { return Service<OneTimeOfferSystem>(); }
    OneTimeOfferUserData& User() { return Record<OneTimeOfferUserData>(); }
    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    void EnterMenu(int times) {
        for (int i = 0; i < times; ++i) {
            Offers().OnMainMenuTrigger();
        }
    }
    void MoveClock(TimeSpan by) { TimeSystem::SetCloudTimeNow(TimeSystem::Now() + by); }
    /// Days played move with the clock, so the play-day count is held where the test wants it.
    void SetDaysPlayed(int days) {
        auto& count = Record<DayCountData>();
        count.dayPlayed = days;
        // The last start is moved to now together with the count, so that the next update sees no
        // new date and leaves the count alone. Call this after MoveClock, not before.
        count.lastTimePlay = TimeSystem::Now().Ticks();
    }
};

TEST_F(OneTimeOfferRulesTest, TheOfferOfADayIsTheLatestThatHasStarted) {
    OneTimeOfferConfig table;
    // The entries are out of order and two share day 3. Day 2 still gets d0, days 3 and 6 get d3b,
    // the later entry of the two, and day 40 stays with d7, the last to start.
    table.configs = {Offer("d3", 3), Offer("d0", 0), Offer("d3b", 3), Offer("d7", 7)};
    struct Case {
        int day;
        std::optional<std::string> id;
    };
    for (const auto& [day, id] : {Case{0, "d0"}, Case{2, "d0"}, Case{3, "d3b"}, Case{6, "d3b"}, Case{40, "d7"}}) {
        const auto found = table.GetItemConfig(day);
        ASSERT_TRUE(found) << day;
        EXPECT_EQ(found->offerEventId, *id) << day;
    }
    table.configs = {Offer("late", 2)};
    // Before the first offer's day there is none at all, so the result has to be tested before it
    // is used.
    EXPECT_FALSE(table.GetItemConfig(1));
}

TEST_F(OneTimeOfferRulesTest, TheFirstShowWaitsForMenuEntriesAfterTheFirstCompletedRound) {
    // Five entries are more than the three needed, yet none is kept. If they were, the check after
    // the next two would already say yes.
    EnterMenu(5);
    EXPECT_FALSE(Offers().CheckOfferAvailable()) << "entries before any round do not count";

    Record<FTUE_AnalyticData>().roundCompleted = 1;
    EnterMenu(2);
    EXPECT_FALSE(Offers().CheckOfferAvailable());
    EnterMenu(1);
    EXPECT_TRUE(Offers().CheckOfferAvailable());
    EXPECT_EQ(User().popupShowCount, 1);
    EXPECT_EQ(User().currentOfferId, "gift");
}

TEST_F(OneTimeOfferRulesTest, ARefusedOfferComesBackAfterItsHoursUntilItsShowsAreUsed) {
    Record<FTUE_AnalyticData>().roundCompleted = 1;
    EnterMenu(3);
    ASSERT_TRUE(Offers().CheckOfferAvailable());
    Offers().SetDenyOffer();

    // One minute short of 24 hours is still too early, and the full 24 hours are enough.
    MoveClock(TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1));
    SetDaysPlayed(0);
    EXPECT_FALSE(Offers().CheckOfferAvailable());
    MoveClock(TimeSpan::FromMinutes(1));
    SetDaysPlayed(0);
    EXPECT_TRUE(Offers().CheckOfferAvailable());
    Offers().SetDenyOffer();

    // Far more than 24 hours pass, so only the limit of two shows can be what holds the offer
    // back.
    MoveClock(TimeSpan::FromDays(3));
    SetDaysPlayed(0);
    EXPECT_FALSE(Offers().CheckOfferAvailable()) << "two shows in all";
}

TEST_F(OneTimeOfferRulesTest, AnOfferOfAnAvatarItemThePlayerOwnsIsNeverShown) {
    // The coins could still be given, but one owned avatar item is enough to withhold the whole
    // bundle. The ten entries below rule out a menu count that is too low.
    Table<OneTimeOfferConfig>().configs = {Offer("frame", 0, {{"AvatarFrame_Sky", 1}, {"currency", 10}})};
    Service<IInventory>().Add("AvatarFrame_Sky", 1);
    Record<FTUE_AnalyticData>().roundCompleted = 1;
    EnterMenu(10);
    EXPECT_FALSE(Offers().CheckOfferAvailable());
}

TEST_F(OneTimeOfferRulesTest, ClaimingGrantsTheBundleOnceAndTheNextOfferWaitsForEntriesAgain) {
    // The unknown item stands in the middle, so extra_time arrives only if the grant goes on past
    // it.
    Table<OneTimeOfferConfig>().configs = {Offer("gift", 0, {{"currency", 50}, {"no_such_item", 3}, {"extra_time", 2}}),
                                           Offer("later", 5)};
    Record<FTUE_AnalyticData>().roundCompleted = 1;
    EnterMenu(3);
    ASSERT_TRUE(Offers().CheckOfferAvailable());
    const int coins = Coins();
    const int extraTime = Service<IInventory>().GetItemQuantity("extra_time");

    // A copy, so that the second claim below is made with the same offer whatever Config() returns
    // by then.
    const auto offer = *Offers().Config();
    const std::vector<Reward> rewards = Offers().ClaimOffer(offer);
    ASSERT_EQ(rewards.size(), 2u) << "an unknown item is left out of what is presented";
    EXPECT_EQ(rewards[0].yieldItem->id, "currency");
    EXPECT_TRUE(Offers().ClaimOffer(offer).empty());
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity("extra_time"), extraTime + 2);
    EXPECT_THAT(User().claimedEventIds, ElementsAre("gift"));
    // -1 stands for no earlier show. The next offer therefore waits for menu entries, as a first
    // one does, and not for the hours after a show.
    EXPECT_EQ(User().LastShownTime, -1);
    EXPECT_FALSE(Offers().CheckOfferAvailable());

    SetDaysPlayed(5);
    // Day 5 starts the second offer, but the entries that led to the first are spent and three new
    // ones are needed.
    EXPECT_FALSE(Offers().CheckOfferAvailable());
    EnterMenu(3);
    SetDaysPlayed(5);
    EXPECT_TRUE(Offers().CheckOfferAvailable());
}

TEST_F(OneTimeOfferRulesTest, AClosedGiftIsGivenOnceAndCountsAsTaken) {
    Record<FTUE_AnalyticData>().roundCompleted = 1;
    EnterMenu(3);
    ASSERT_TRUE(Offers().CheckOfferAvailable());
    const int coins = Coins();
    const auto gift = *Offers().Config();
    Offers().RefuseOffer(gift);
    // The second refusal finds the gift claimed and pays nothing, so the total rises by 50 and not
    // by 100.
    Offers().RefuseOffer(gift);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_TRUE(User().IsClaimed("gift"));

    // Two days are more than the 24 hours after which a refused offer would return, so the claim
    // is what keeps it away.
    MoveClock(TimeSpan::FromDays(2));
    SetDaysPlayed(0);
    EXPECT_FALSE(Offers().CheckOfferAvailable());
}

TEST_F(OneTimeOfferRulesTest, AClosedPaidOfferGrantsNothingAndStaysOpen) {
    auto paid = Offer("paid", 0);
    // The product id is what makes this offer a paid one. Closing it must not hand out what is for
    // sale.
    paid.productId = "one_time_offer";
    Table<OneTimeOfferConfig>().configs = {paid};
    const int coins = Coins();
    Offers().RefuseOffer(paid);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(User().IsClaimed("paid"));
    // The refusal has left a time in the record, so the offer counts as shown and can return
    // later.
    EXPECT_NE(User().LastShownTime, -1);
}

} // namespace
} // namespace plinkary
