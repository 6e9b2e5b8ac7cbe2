/*
 * Uses power-ups in a booted game, through the manager and through its buttons, with
 * advertisements faked. A use runs from ExecuteAction or a tap through payment, by held item,
 * coins or advertisement, to the listener registered for that id, which logs the outcome in uses.
 * The tests compare this log with the inventory, in two cases after a reboot that shows what was
 * stored. SetUp leaves one extra_time, 90 coins and no revive, and the expected numbers follow
 * from these.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/storage/FailedWrites.h"
#include "round/powerups/PowerUpByPaymentButton.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/powerups/PowerupManager.h"
#include "round/statistics/UserStatistic.h"
#include "support/FullDisk.h"
#include "support/game/BootedGameTest.h"
#include "support/game/FakeAds.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

struct PowerupSample : Component {
    Child<PowerupButtonHandler> time{this, "time"};
    Child<PowerupButtonHandler> answer{this, "answer"};
    Child<PowerupButtonHandler> unknown{this, "unknown"};
    Child<PowerUpByPaymentButton> reviveByAd{this, "reviveByAd"};
};

struct PowerupTest : BootedGameTest {
    void SetUp() override {
        BootedGameTest::SetUp();
        // The fixture keeps the pointer it binds here, so flags that a test changes on ads later
        // steer the running game.
        Container::Global().Bind<IAds>(ads);
        Items().Set("extra_time", 1);
        Items().Set("currency", 90);
        Items().Set("revive", 0);
    }

    IInventory& Items() { return Service<IInventory>(); }
    PowerupManager& Manager() { return Service<PowerupManager>(); }
    void Use(std::string_view id) { Manager().ExecuteAction(*Manager().FindPowerUpItem(id)); }

    void ListenTo(const std::string& id) {
        // A refused use reaches the listener too, logged as "unpaid"; timeExtra is looked up for
        // paid uses only.
        Manager().RegistEvent(id, {&listener, [this](bool paid, const MetaDataDict& settings) {
                                       uses.push_back(paid ? settings.at("timeExtra") : "unpaid");
                                   }});
    }

    PowerupSample& ShowButtons() {
        auto& sample = Instantiate<PowerupSample>(Node::Canvas(), "PowerupSample");
        RunFrames(2);
        return sample;
    }

    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    Owner listener;
    std::vector<std::string> uses;
};

TEST_F(PowerupTest, SpendsAHeldItemBeforeCoinsAndNothingWithoutAListener) {
    int purchases = 0;
    Service<GameEventManager>().Listen({&listener, [&] { ++purchases; }}, {GameEvent::Common::Buy_Powerup_Extra_Time});
    ListenTo("extra_time");
    Manager().UnRegistEvent("extra_time");
    // Nobody listens at this point, so the use logs nothing and leaves the held item for the next
    // one.
    Use("extra_time");

    ListenTo("extra_time");
    Use("extra_time");
    EXPECT_EQ(Items().GetItemQuantity("currency"), 90);
    Use("extra_time");
    Use("extra_time");
    // The first use takes the held item, the second pays 50 of the 90 coins, and the third finds
    // 40, which is too few. Buy_Powerup_Extra_Time is sent for the coin payment alone.
    EXPECT_THAT(uses, ElementsAre("15", "15", "unpaid"));
    EXPECT_EQ(purchases, 1);

    Reboot();
    EXPECT_EQ(Items().GetItemQuantity("currency"), 40);
    EXPECT_EQ(Record<UserStatistic>().GetMostUsedItem(), "extra_time");
}

TEST_F(PowerupTest, APowerUpWhosePaymentTheDiskRefusesIsNotUsedAndCostsNothing) {
    ListenTo("extra_time");
    Items().Set("extra_time", 0);
    {
        const auto fault = FullDiskWithoutJournal();
        Use("extra_time");
        EXPECT_EQ(Items().GetItemQuantity("currency"), 90);
    }
    // The block above has closed, ending the fault, so the retry and the next payment meet a
    // working disk.
    FailedWrites::Get().Retry();
    Use("extra_time");
    EXPECT_THAT(uses, ElementsAre("unpaid", "15"));
    Reboot();
    EXPECT_EQ(Items().GetItemQuantity("currency"), 40);
}

TEST_F(PowerupTest, AnAdPaysOnlyOnceItHasBeenWatched) {
    EXPECT_FALSE(Manager().UsingPowerUp(*Manager().FindPowerUpItem("revive")));
    ListenTo("revive");
    Use("revive");
    ads->finishes = false;
    Use("revive");
    EXPECT_THAT(uses, ElementsAre("15", "unpaid"));

    // Cleared so that asked covers the next use alone: a declined confirmation must end it before
    // an advertisement is requested.
    ads->asked.clear();
    ads->agrees = false;
    Use("revive");
    EXPECT_THAT(uses, ElementsAre("15", "unpaid", "unpaid"));
    EXPECT_THAT(ads->asked, ElementsAre("confirm powerup"));
}

TEST_F(PowerupTest, TheButtonShowsTheCountThenThePriceAndTakesTapsOnlyWhenUsable) {
    ListenTo("extra_time");
    PowerupSample& sample = ShowButtons();
    EXPECT_FALSE(CanTap("time"));
    EXPECT_FALSE(sample.unknown->GetNode().IsActiveSelf());

    // The first pass shows the one held item and spends it; the second shows the price and pays
    // it, leaving 40 coins.
    for (const char* label : {"1", "50"}) {
        sample.time->SetIsReady(true);
        Wait(1s);
        Shot(std::string("powerup_") + label);
        EXPECT_THAT(TextsOf("cost"), ElementsAre(label));
        Tap("time");
    }
    sample.time->UpdateState();
    EXPECT_THAT(TextsOf("cost"), ElementsAre("50"));
    EXPECT_FALSE(CanTap("time"));
    EXPECT_THAT(uses, ElementsAre("15", "15"));

    // With its last way of paying removed, the button has neither count nor price to show.
    Manager().FindPowerUpItem("extra_time")->paymentTypes.pop_back();
    sample.time->UpdateState();
    EXPECT_THAT(TextsOf("cost"), ElementsAre());
}

TEST_F(PowerupTest, AHighlightRevealsALockedButtonInItsPlace) {
    PowerupSample& sample = ShowButtons();
    // A Handle turns false once its node is destroyed, which the end of this test relies on.
    const Handle<Node> face = &sample.answer->GetNode().Require("face");
    const Vector2 place = face->WorldPosition();
    EXPECT_FALSE(face->IsActiveInHierarchy());

    sample.answer->EnableHighLight(false);
    Wait(1s);
    Shot("powerup_highlight");
    EXPECT_TRUE(face->IsActiveInHierarchy());
    EXPECT_EQ(face->WorldPosition(), place);
    EXPECT_FALSE(CanTap("answer"));

    sample.answer->DisableHighLight();
    EXPECT_EQ(face->WorldPosition(), place);
    EXPECT_TRUE(CanTap("answer"));

    // Destroyed while still highlighted, the button must take its face along.
    sample.answer->EnableHighLight(false);
    sample.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(face);
}

TEST_F(PowerupTest, APaymentButtonShowsOnlyForItsOwnKindOfPayment) {
    PowerupSample& sample = ShowButtons();
    bool revived = false;
    sample.reviveByAd->onExecute = {&listener, [&] { revived = true; }};
    // The unwatched advertisement comes first: it must leave the button in place for a second try.
    for (const bool watched : {false, true}) {
        ads->finishes = watched;
        Tap("Watch");
        EXPECT_EQ(revived, watched);
    }

    Items().Add("revive", 1);
    sample.reviveByAd->UpdatePayment();
    EXPECT_FALSE(Sees("Watch"));
}

} // namespace
} // namespace plinkary
