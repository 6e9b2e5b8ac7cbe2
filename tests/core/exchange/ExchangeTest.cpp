/*
 * Takes exchanges through the manager from cost to saved reward, including what happens when the
 * disk refuses the save. The fixture's Process notes each outcome as text: rewards as "quantity
 * id", failures as "code: message". File faults stand in for a full disk and Restart for a new
 * start of the game. A refused grant waits in FailedWrites for a retry and in the file of held
 * grants for the next start, and must be paid once whichever way it comes back.
 */
#include "core/config/tables/BonusConfig.h"
#include "core/exchange/ExchangeManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/RewardOverlay.h"
#include "core/inventory/InventoryFixture.h"
#include "core/localization/ITextSource.h"
#include "core/player/UserSetting.h"
#include "engine/device/SystemLanguage.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Random.h"
#include "foundation/files/Copies.h"
#include "foundation/text/Strings.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

/// Accepts the exchanges without a type, and answers when the test says so.
struct SlowHandler final : IExchangeInputHandler {
    // The fixture's Exchange gives each exchange a type, so this handler gets only those from
    // which a test has removed it.
    bool CanProcess(const ExchangeInfo& exchange) const override { return !exchange.exchangeType; }
    void Process(const ExchangeInfo&, Callback<const ExchangeInputResult&> onResult,
                 const InventoryUpdateSource&) override {
        asked.push_back(std::move(onResult));
    }

    // push_back on a deque leaves references to its elements valid, so a callback that is running
    // stays in place if its answer brings another request.
    std::deque<Callback<const ExchangeInputResult&>> asked;
};

// Supplies the language and no texts, so a French word in a description must come from elsewhere.
struct French final : ITextSource {
    SystemLanguage GetTextLanguage() const override { return SystemLanguage::French; }
    std::string GetText(std::string_view) const override { return {}; }
};

class ExchangeTest : public InventoryFixture {
protected:
    // Builds an exchange with a fixed result: one tier, sure to be drawn, that yields all its
    // rewards. The type follows from the cost, "Free" for none and "GameItem" otherwise, and has
    // to be chosen before cost is moved away.
    std::shared_ptr<ExchangeInfo> Exchange(std::vector<Reward> rewards, std::vector<ExchangeItemInfo> cost = {}) {
        const auto exchange = std::make_shared<ExchangeInfo>();
        exchange->exchangeType = Table<ExchangeTypes>().Get(cost.empty() ? "Free" : "GameItem");
        exchange->input.inputItemList = std::move(cost);
        RewardTier& tier = *exchange->output.rewards.emplace_back(std::make_shared<RewardTier>());
        tier.chance = 1;
        tier.shouldYieldAll = true;
        tier.rewards = std::move(rewards);
        return exchange;
    }
    Reward Fixed(std::string_view itemId, int quantity) { return Reward::Fixed(Item(itemId), quantity); }
    static IExchangeManager& Manager() { return Container::Global().Resolve<IExchangeManager>(); }

    // The outcome is noted before then runs, so an exchange started from then comes after it in
    // the list. An exchange that paid nothing still leaves an entry, an empty string.
    void Process(std::shared_ptr<ExchangeInfo> exchange, Callback<> then = {}) {
        const auto completed = [this, then](const ExchangeOutputData& output) {
            std::vector<std::string> received;
            for (const Reward& reward : output.receives) {
                received.push_back(fmt::format("{} {}", reward.GetQuantity(), reward.yieldItem->id));
            }
            outcomes.push_back(Join(", ", received));
            then();
        };
        const auto failed = [this](int code, const std::string& message) {
            outcomes.push_back(fmt::format("{}: {}", code, message));
        };
        Manager().Process(std::move(exchange), {this, completed}, {this, failed});
    }

    std::vector<std::string> outcomes;
};

TEST_F(ExchangeTest, ACostIsTakenWhollyOrNotAtAll) {
    const ExchangeItemInfo tenCoins{Item("currency"), 10};
    Items().Add("currency", 9);
    // Nine coins do not cover ten, and the nine must remain.
    Process(Exchange({Fixed("star", 1)}, {tenCoins}));
    EXPECT_EQ(Held("currency"), 9);

    Items().Add("currency", 1);
    // The ten coins held would cover either cost alone, but both name the same item and add up to
    // 20. Nothing is taken, so the next exchange can still pay.
    Process(Exchange({Fixed("star", 1)}, {tenCoins, tenCoins}));
    Process(Exchange({Fixed("star", 1)}, {tenCoins}));
    EXPECT_THAT(outcomes, ElementsAre("1: Not enought item", "1: Not enought item", "1 star"));
    // The totals are read again after a restart to show that cost and reward were both saved.
    Restart();
    EXPECT_EQ(Held("currency"), 0);
    EXPECT_EQ(Held("star"), 1);
}

TEST_F(ExchangeTest, NeitherAThrowingListenerNorAFullDiskStopsTheQueue) {
    Items().Add("currency", 10);
    Items().RegisterListener([] { throw std::runtime_error("listener"); }, ItemFilterById({"currency"}));
    // The listener throws when the coins change. The whole cost of 4 + 6 is still taken and the
    // star still granted.
    Process(Exchange({Fixed("star", 1)}, {{Item("currency"), 4}, {Item("currency"), 6}}));
    EXPECT_TRUE(TestLog::TakeException("listener"));
    EXPECT_EQ(Held("currency"), 0);
    {
        // Refuses every file operation while it is in scope, so the next two grants cannot be
        // saved.
        const Files::ScopedFault fullDisk([](Files::Operation, const std::filesystem::path&) { return true; }, ENOSPC);
        Process(Exchange({Fixed("star", 2)}));
        Process(Exchange({Fixed("star", 3)}));
    }
    Process(Exchange({Fixed("star", 4)}));
    // The disk's settling is told at the end of the frame in which the grant went in place.
    FailedWrites::Get().WaitForWrites();
    RunFrame();
    // The grant of 4 comes when the disk has room again and is told first. The 2 and the 3 follow
    // once their writes settle, in the order they were asked for: 1 + 4 + 2 + 3 = 10.
    EXPECT_THAT(outcomes, ElementsAre("1 star", "4 star", "2 star", "3 star"));
    EXPECT_EQ(Held("star"), 10);
}

TEST_F(ExchangeTest, AGrantTheDiskRefusesIsTakenBackCostAndAllUntilItIsSaved) {
    Items().Add("currency", 10);
    // Puts the ten coins on the disk before it fills, so that a refused grant has a saved state to
    // go back to.
    Items().Save();
    const auto process = [this](WhenUnsaved whenUnsaved) {
        Manager().Process(Exchange({Fixed("star", 1)}, {{Item("currency"), 4}}),
                          {this, [this](const ExchangeOutputData&) { outcomes.push_back("paid"); }},
                          {this, [this](int, const std::string& message) { outcomes.push_back(message); }}, {}, true,
                          whenUnsaved);
    };
    // The fault is returned without a copy and lasts as long as the local variable that receives
    // it.
    const auto fullDisk = [] {
        return Files::ScopedFault([](Files::Operation, const std::filesystem::path&) { return true; }, ENOSPC);
    };
    {
        const auto fault = fullDisk();
        // While the grant is held neither callback is called, and the inventory shows neither the
        // cost nor the reward. A retry on the full disk changes nothing; the one after the block
        // pays and leaves 10 - 4 = 6 coins.
        process(WhenUnsaved::Hold);
        EXPECT_THAT(outcomes, ElementsAre());
        EXPECT_EQ(Held("currency"), 10);
        EXPECT_EQ(Held("star"), 0);
        FailedWrites::Get().Retry();
        EXPECT_THAT(outcomes, ElementsAre());
    }
    FailedWrites::Get().Retry();
    EXPECT_THAT(outcomes, ElementsAre("paid"));
    Restart();
    EXPECT_EQ(Held("currency"), 6);
    EXPECT_EQ(Held("star"), 1);

    // This fault lasts to the end of the test. With Fail the exchange is answered at once and
    // nothing is held, so the restart finds 6 coins and 1 star as before.
    const auto fault = fullDisk();
    process(WhenUnsaved::Fail);
    EXPECT_THAT(outcomes, ElementsAre("paid", "The grant could not be saved"));
    Restart();
    EXPECT_EQ(Held("currency"), 6);
    EXPECT_EQ(Held("star"), 1);
}

// A full disk still takes the file of held grants, which is only ever overwritten in place.
TEST_F(ExchangeTest, AGrantHeldWhenTheGameStopsIsPaidOnceAtTheNextStart) {
    Items().Add("currency", 10);
    // The coins must be on the disk before it fills, as the restarts below read them from there.
    Items().Save();
    const auto inventoryFile = Folders::PersistentData() / "Profiles" / "default" / "UserInventory.dat";
    const auto killed = [&] {
        // What waited for the disk dies with the process.
        FailedWrites::Get().Forget(inventoryFile);
        FailedWrites::Get().Forget(Files::CopyOf(inventoryFile));
    };
    {
        // The argument names the file that can still be written, so the grant is noted there while
        // the inventory cannot be saved.
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Process(Exchange({Fixed("star", 1)}, {{Item("currency"), 4}}));
        EXPECT_THAT(outcomes, ElementsAre());
        killed();
        // Started again while the disk is still full: held again, not paid.
        Restart();
        EXPECT_EQ(Held("star"), 0);
        EXPECT_EQ(Held("currency"), 10);
        // The second start queued writes of its own, which have to go as well.
        killed();
    }
    // A restart with room pays it once, and the one after finds nothing more to pay.
    Restart();
    EXPECT_EQ(Held("star"), 1);
    EXPECT_EQ(Held("currency"), 6);
    Restart();
    EXPECT_EQ(Held("star"), 1);

    // Killed after the goods reached the disk but before the file forgot them: the ledger says they were paid.
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Process(Exchange({Fixed("star", 2)}));
    }
    {
        // Now the inventory can be written and the file of held grants cannot, so the goods land
        // while their entry stays listed.
        const auto fault = FullDisk("UserInventory");
        FailedWrites::Get().Retry();
    }
    EXPECT_EQ(Held("star"), 3);
    Restart();
    // Paying the listed entry again would give 5.
    EXPECT_EQ(Held("star"), 3);
    // Both stay listed as paid, should an older copy of the file name them again.
    EXPECT_THAT(Items().CurrentState().grantedTransactions,
                ElementsAre(testing::StartsWith("held-"), testing::StartsWith("held-")));
}

// A disk that fills between the checked copy and the file: the copy must not bring the refused grant back.
TEST_F(ExchangeTest, AGrantWhoseCopyAloneReachedTheDiskIsPaidOnce) {
    Items().Add("currency", 10);
    Items().Save();
    // Earlier writes have to be finished, or their renames would be counted by the fault below.
    FailedWrites::Get().WaitForSyncs();
    const auto inventoryFile = Folders::PersistentData() / "Profiles" / "default" / "UserInventory.dat";
    {
        // The count sits behind a shared pointer, so that copies of the predicate share it and a
        // const call can still raise it.
        const Files::ScopedFault fillsUp(
            [renamed = std::make_shared<int>(0)](Files::Operation step, const std::filesystem::path& file) {
                // Reading, removing and the file of held grants go through throughout, so the
                // grant can be noted and a restart can load.
                if (step == Files::Operation::Read || step == Files::Operation::Remove ||
                    Contains(file.filename().string(), heldGrantsFile)) {
                    return false;
                }
                // As on a start that had no room for the journal, so that the grant goes in place in the frame.
                if (file.filename() == journalFile) {
                    return true;
                }
                // The first rename makes the count 1 and passes, which puts the checked copy in
                // place. From then on a second rename, at count 2, and every other step that gets
                // here are refused, so the file itself keeps its old contents.
                return step == Files::Operation::Rename ? ++*renamed > 1 : *renamed > 0;
            },
            ENOSPC);
        Process(Exchange({Fixed("star", 1)}, {{Item("currency"), 4}}));
        EXPECT_THAT(outcomes, ElementsAre());
        EXPECT_EQ(Held("star"), 0);
        // Dropping both waiting writes stands for the end of the process; what the restart inside
        // the fault queues is dropped in the same way.
        FailedWrites::Get().Forget(inventoryFile);
        FailedWrites::Get().Forget(Files::CopyOf(inventoryFile));
        Restart();
        FailedWrites::Get().Forget(inventoryFile);
        FailedWrites::Get().Forget(Files::CopyOf(inventoryFile));
    }
    Restart();
    // One star and 10 - 4 = 6 coins: neither the copy nor the held entry may add a second payment.
    EXPECT_EQ(Held("star"), 1);
    EXPECT_EQ(Held("currency"), 6);
}

// The older half of the file may still list a grant that has since been paid; damage to the newer one brings it back.
TEST_F(ExchangeTest, AGrantPaidAfterBeingHeldIsNotPaidAgainWhenTheFileIsDamaged) {
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Process(Exchange({Fixed("star", 2)}));
        ASSERT_THAT(outcomes, ElementsAre()) << "held, not paid";
    }
    // Pays the held grant and updates the file, which leaves the two halves with different
    // sequence numbers.
    FailedWrites::Get().Retry();
    ASSERT_EQ(Held("star"), 2);
    const auto file = Folders::PersistentData() / heldGrantsFile;
    std::string bytes = Files::Read(file);
    // Each half starts with four letters and its sequence number, which the last write raised.
    const auto sequence = [&](std::size_t half) { return bytes[half * HeldGrantsFile::halfSize + 4]; };
    const std::size_t newer = sequence(1) > sequence(0) ? 1 : 0;
    // XOR with a value other than zero changes the byte whatever it was, so the newer half no
    // longer holds what was written and the older one has to serve.
    bytes[newer * HeldGrantsFile::halfSize + 16] ^= 0x5A;
    Files::WriteAtomically(file, bytes);
    Restart();
    EXPECT_EQ(Held("star"), 2);
}

// The caller's mark travels with a held exchange: killed while the disk is still full, the game pays the claim once at
// the next start with room, marked.
TEST_F(ExchangeTest, ACallersMarkIsHeldWithItsExchangeAndLandsWithItAtTheNextStart) {
    // Asked for anew at each use, so that a check after Restart reads the record of the new start.
    const auto setting = [] { return Saves().GetProfileData<UserSetting>(); };
    const auto process = [this, setting] {
        // The mark joins a record with the change to make in it, and goes to the manager as the
        // last argument so that it shares the fate of the exchange.
        const auto received = RecordMark::Make(setting(), [](UserSetting& record) { record.AddReceived("rate"); });
        Manager().Process(Exchange({Fixed("star", 1)}, {{Item("currency"), 4}}),
                          {this, [this](const ExchangeOutputData&) { outcomes.push_back("paid"); }},
                          {this, [this](int, const std::string& message) { outcomes.push_back(message); }}, {}, true,
                          WhenUnsaved::Hold, {received});
    };
    // Two records are written here, so the waiting writes of both, and of their copies, are
    // dropped.
    const auto killed = [] {
        for (const char* record : {"UserInventory.dat", "UserSetting.dat"}) {
            const auto file = Folders::PersistentData() / "Profiles" / "default" / record;
            FailedWrites::Get().Forget(file);
            FailedWrites::Get().Forget(Files::CopyOf(file));
        }
    };
    Items().Add("currency", 10);
    Items().Save();
    setting()->soundEnabled = false;
    setting()->Save();
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        process();
        EXPECT_THAT(outcomes, ElementsAre());
        // Counted as received while it waits, so that it is not claimed again.
        EXPECT_TRUE(setting()->IsReceived("rate"));
        killed();
        Restart();
        EXPECT_EQ(Held("star"), 0);
        // The inventory record could not be saved, yet the claim still counts as received after a
        // restart on the full disk.
        EXPECT_TRUE(setting()->IsReceived("rate"));
        killed();
    }
    Restart();
    EXPECT_EQ(Held("star"), 1);
    EXPECT_EQ(Held("currency"), 6);
    EXPECT_TRUE(setting()->IsReceived("rate"));
    // The mark made again touches nothing else of the record.
    EXPECT_FALSE(setting()->soundEnabled);
    Restart();
    EXPECT_EQ(Held("star"), 1);
    EXPECT_TRUE(setting()->IsReceived("rate"));

    // An exchange that fails takes its mark back, on the disk too.
    Items().Remove("currency", 6);
    // Takes out the mark of the claim already paid; otherwise IsReceived would be true whatever
    // became of the new one. With no coins left, the cost of 4 makes the exchange fail.
    setting()->receivedRewards.clear();
    process();
    // There is no "paid" here: the grant held across the restarts landed without calling the
    // callback of the process that asked for it.
    EXPECT_THAT(outcomes, ElementsAre("Not enought item"));
    EXPECT_FALSE(setting()->IsReceived("rate"));
    Restart();
    EXPECT_FALSE(setting()->IsReceived("rate"));
}

// Two held exchanges may mark the same member, as two collections of free coins mark their time: the newer one lands
// last.
TEST_F(ExchangeTest, ExchangesHeldOneAfterAnotherLandInThatOrderAtTheNextStart) {
    const auto setting = [] { return Saves().GetProfileData<UserSetting>(); };
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        // Each mark writes its own index into the same member. Eight stars show that all the
        // exchanges landed, and the value 8 that the last one asked for also landed last.
        for (int index = 1; index <= 8; ++index) {
            const auto mark =
                RecordMark::Make(setting(), [index](UserSetting& record) { record.firstLaunchTicks = index; });
            Manager().Process(Exchange({Fixed("star", 1)}), {}, {}, {}, true, WhenUnsaved::Hold, {mark});
        }
        for (const char* record : {"UserInventory.dat", "UserSetting.dat"}) {
            const auto file = Folders::PersistentData() / "Profiles" / "default" / record;
            FailedWrites::Get().Forget(file);
            FailedWrites::Get().Forget(Files::CopyOf(file));
        }
    }
    Restart();
    EXPECT_EQ(Held("star"), 8);
    EXPECT_EQ(setting()->firstLaunchTicks, 8);
}

TEST_F(ExchangeTest, RequestsRunInOrderAndReachAHandlerOnce) {
    const auto slow = std::make_shared<SlowHandler>();
    Manager().AddInputHandler(slow);
    const auto slowExchange = Exchange({Fixed("star", 2)});
    // Without a type it is SlowHandler that takes this exchange.
    slowExchange->exchangeType = nullptr;

    // The slow exchange is requested from inside the first one's completion, so it is queued ahead
    // of the two requests below.
    Process(Exchange({Fixed("star", 1)}), {this, [&] { Process(slowExchange); }});
    // Even a null exchange waits for its turn; its failure is reported after the slow one is
    // answered.
    Process(nullptr);
    Process(Exchange({Fixed("star", 3)}));
    EXPECT_THAT(outcomes, ElementsAre("1 star"));
    ASSERT_EQ(slow->asked.size(), 1u);

    // The answer lets the queue go on, and the handler has been asked once in all.
    slow->asked.front()({.success = true});
    EXPECT_THAT(outcomes, ElementsAre("1 star", "2 star", "-1: Process handler not found", "3 star"));
}

TEST_F(ExchangeTest, ALimitedItemIsReportedAsGranted) {
    // Five tickets are asked for, but the inventory takes only 3, and the report names what was
    // taken. A full stock gives no ticket entry at all, and after one is removed exactly 1 is
    // granted. The unicorn is never reported.
    const auto exchange = Exchange({Fixed("ticket", 5), Fixed("unicorn", 1), Fixed("star", 1)});
    Process(exchange);
    Process(exchange);
    Items().Remove("ticket", 1);
    Process(exchange);
    EXPECT_THAT(outcomes, ElementsAre("3 ticket, 1 star", "1 star", "1 ticket, 1 star"));
}

TEST_F(ExchangeTest, WeightedDrawsFollowTheirWeightsAndReportEachQuantity) {
    // A fixed seed makes the draws the same on each run.
    Random::Seed(1);
    // The numbers are weight, least and greatest quantity. Of 2000 draws a quarter give one star,
    // so 500; the other 1500 give 1 or 2 coins, on average 1.5, so 2250. The margins below are
    // about four standard deviations.
    const auto exchange = Exchange({{Item("currency"), 3, 1, 2}, {Item("star"), 1, 1, 1}});
    // A reference into the exchange, so changes to the tier apply to the next time it is
    // processed.
    RewardTier& tier = *exchange->output.rewards[0];
    tier.shouldYieldAll = false;
    tier.allowYieldDuplicate = true;
    tier.numYieldItem = 2000;
    int reported = 0;
    const auto count = [&](const ExchangeOutputData& output) {
        for (const Reward& reward : output.receives) {
            reported += reward.GetQuantity();
        }
    };
    Manager().Process(exchange, {this, count}, {});
    EXPECT_NEAR(Held("star"), 500, 80);
    EXPECT_NEAR(Held("currency"), 2250, 150);
    EXPECT_EQ(reported, Held("star") + Held("currency"));

    // Without duplicates 2000 draws can yield each of the two items only once. With a chance of 0
    // the tier gives nothing, yet the exchange completes with an empty outcome.
    tier.allowYieldDuplicate = false;
    Process(exchange);
    tier.chance = 0;
    Process(exchange);
    EXPECT_EQ(Split(outcomes[0], ',').size(), 2u);
    EXPECT_EQ(outcomes[1], "");
}

TEST_F(ExchangeTest, DescriptionsCountWhatCanBeCounted) {
    const auto exchange = Exchange({Fixed("currency", 5), Fixed("star", 1), Fixed("remove_ads", 1)});
    const French french;
    // With no text source the words are English; 5 takes the plural, and removing ads is named
    // without a number. The second description, for the same exchange, names the star alone.
    EXPECT_EQ(exchange->GetMergedRewardDescription(nullptr), "5 Coins + 1 Star + No Ads");
    EXPECT_EQ(exchange->GetSubRewardDescription(&french), "1 Étoile");
}

TEST_F(ExchangeTest, RemoteContentsReplaceTheBuiltInOnes) {
    // The new tier replaces the built-in contents of "game_won", and the unicorn in it is not
    // paid. An unknown tier adds nothing to the bundle that names it.
    Table<RewardsConfig>().rewards = {{"game_won", {{"star", 2}, {"unicorn", 1}}}, {"no_such_tier", {}}};
    Table<RewardBundlesConfig>().bundles = {
        {"game_lose_bundle", "reward.game_won_header", "", {"game_won", "no_such_tier"}}};
    database->PostProcessConfig();
    // Run twice on purpose: if the second pass added the rewards again, the outcomes would show 4
    // stars.
    database->PostProcessConfig();

    Process(Table<ExchangeBundleConfig>().GetBunlde("game_won_bundle"));
    Process(Table<ExchangeBundleConfig>().GetBunlde("game_lose_bundle"));
    EXPECT_THAT(outcomes, ElementsAre("2 star", "2 star"));
}

TEST_F(ExchangeTest, EveryBundleThatTheGameNamesPays) {
    // Bundles named here by id are joined by those that the bonus table refers to, so an id there
    // without a bundle behind it fails the test too.
    std::vector<std::string> ids{"first_round_played_bundle", "game_over_bundle", "game_won_bundle", "game_lose_bundle",
                                 Table<BonusConfig>().facebookLoginBonus.bundleId};
    for (const auto& bonus : Table<BonusConfig>().configs) {
        ids.insert(ids.end(), {bonus.bonusCoins->bundleId, bonus.freeCoins->bundleId});
    }
    for (const std::string& id : ids) {
        Process(Table<ExchangeBundleConfig>().GetBunlde(id));
        // Wants a quantity above zero, a space and an item id. A failure has a colon after its
        // code and an exchange that paid nothing is empty, so neither matches.
        EXPECT_THAT(outcomes.back(), testing::ContainsRegex("^[1-9][0-9]* [a-z]")) << id;
    }
}

} // namespace
} // namespace plinkary
