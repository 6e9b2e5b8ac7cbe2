/*
 * Checks the two rewards in the menu's header, the win bonus and the free coins, along with the
 * page's gift and the ad tab. Rounds are ended through the match manager's signal, from which the
 * tracker counts wins until the bonus is complete, collected and at rest. Free coins need a
 * rewarded ad to be ready before the tap. Rests are ended by moving the saved times back, and disk
 * faults last only as long as the block that holds them.
 */
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/BonusConfig.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "core/player/UserBonus.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "matches/manager/MatchManager.h"
#include "menus/bonus/BonusWinButton.h"
#include "menus/bonus/BonusWinData.h"
#include "menus/bonus/BonusWinTracker.h"
#include "menus/bonus/FreeCoinsButton.h"
#include "menus/sections/MenuFrameParts.h"
#include "menus/tabs/UITabAdsButton.h"
#include "monetisation/ads/library/JAQ.h"
#include "round/match/RoundData.h"
#include "support/FullDisk.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class SectionHolder;

namespace {

/// A new player on the menu: three wins make the bonus, which rests an hour; free coins rest 15 minutes.
class MenuBonusTest : public OnlineGameTest, public Owner {
protected:
    void SetUp() override {
        StartAsGuest();
        Wait(1s);
    }

    BonusWinTracker& Tracker() { return Service<BonusWinTracker>(); }
    BonusWinData& Wins() { return Saved<BonusWinData>(); }
    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }
    // Looked up anew at each call, because ReopenMenu replaces the header and a reference kept
    // across it would point at the old button.
    BonusWinButton& Button() { return *FindObjectOfType<BonusWinButton>(); }

    /// Ends a round of a match with a bot, mine first, as the match manager does.
    void Round(int mine, int theirs) {
        Profile opponent;
        opponent.id = opponent.name = "Grace";
        opponent.multiplayerVersion = Me().multiplayerVersion;
        const MatchPtr match = Service<MatchManager>().CreateMatchWithMineTopic(opponent);
        const RoundPtr round = match->LastRound();
        // Each side gets one correct answer that carries its whole score, so Round(20, 10) is a
        // round won by 20 to 10.
        for (const auto& [turn, score] : {std::pair{round->FindPlayer(), mine}, {round->FindOpponent(), theirs}}) {
            turn->played = true;
            turn->answers.emplace_back().score = score;
            turn->answers.back().state = AnswerViewModel::State::correct;
        }
        // Emitting the signal is what makes the round count; the scores alone would reach no
        // listener.
        Service<MatchManager>().onCompleteRound.Emit(match, round);
    }

    void ReopenMenu() {
        Service<UIManager>().Hide<SectionHolder>();
        WaitFor("the menu to close", [] { return !FindObjectOfType<FreeCoinsButton>(); });
        Service<UIManager>().Show<SectionHolder>();
        ExpectMenu();
    }

    void WaitForAds() {
        // An ad takes time to load, so tests wait here before they tap the button that needs one.
        WaitFor("a rewarded ad", [] { return JAQ::Get().IsRewardedReady(); });
    }
};

TEST_F(MenuBonusTest, OnlyARoundWonOutrightCountsAndOnlyWhileCollecting) {
    // The rounds add up, so their order matters. The win 20-10 gives 1, two draws and a loss leave
    // it there, 30-0 gives 2 and 40-10 gives 3. The last win changes nothing, as three already
    // complete the bonus.
    const struct {
        int mine, theirs, expected;
    } rounds[] = {{20, 10, 1}, {10, 10, 1}, {0, 0, 1}, {10, 30, 1}, {30, 0, 2}, {40, 10, 3}, {50, 10, 3}};
    for (const auto& [mine, theirs, expected] : rounds) {
        Round(mine, theirs);
        EXPECT_EQ(Wins().winCount, expected) << mine << "-" << theirs;
    }
    EXPECT_EQ(Tracker().GetBonusButtonState(), BonusButtonState::Complete);

    Wins().winCount = 0;
    // A collection at this very moment starts the rest, during which even a clear win is not
    // counted.
    Wins().lastReceiveTime = TimeSystem::Now().Ticks();
    Round(20, 10);
    EXPECT_EQ(Wins().winCount, 0) << "resting";
}

TEST_F(MenuBonusTest, EachWinLightsASpotWithItsCueAndOnlyNewLightsFlash) {
    std::vector<std::string> cues;
    Service<GameEventManager>().Listen({this, [&](int, const Param& data) { cues.push_back(data.Text()); }},
                                       {GameEvent::SFX::Common});
    Round(20, 10);
    Round(20, 10);
    EXPECT_THAT(cues, testing::ElementsAre("BonusAdded", "BonusAdded"));
    Button().PlayAnimationActiveBonus();
    // The stored number is one less than the wins shown, so two wins leave 1. Playing the
    // animation again finds nothing newer and leaves it as it is.
    EXPECT_EQ(Preferences::Get().GetInt(BonusWinButton::lastBonusCountKey), 1);
    Button().PlayAnimationActiveBonus();
    EXPECT_EQ(Preferences::Get().GetInt(BonusWinButton::lastBonusCountKey), 1);

    Round(20, 10);
    // The win that completes the bonus has a cue of its own in place of the usual one.
    EXPECT_EQ(cues.back(), "BonusCompleted");
    Wait(0.3s);
    Shot("win-bonus-lights");
}

TEST_F(MenuBonusTest, TheLightsComeInOneByOneEveryLitOneIsMarkedAndACompleteFaceFlashesToWhite) {
    Round(20, 10);
    Round(20, 10);
    ReopenMenu();
    // Finds the spots through the current button at each call, since the menu has just been
    // reopened.
    const auto spots = [this] { return Button().GetNode().FindAll("spot"); };
    // Waiting for the lights to go out first matters: without it, the check for full brightness
    // could pass before the animation had begun. The button is tested first because it may not
    // exist yet.
    WaitFor("the lights to go out as the header comes in",
            [&] { return FindObjectOfType<BonusWinButton>() && spots().front()->Alpha() == 0; });
    Wait(1.5s);
    for (std::size_t index = 0; index < spots().size(); ++index) {
        EXPECT_EQ(spots()[index]->Alpha(), 1) << index;
        // Two wins mark the spots at 0 and 1 as complete. The third is just as opaque but not
        // marked.
        EXPECT_EQ(spots()[index]->Get<bool>("complete"), index < 2) << index;
    }

    Round(20, 10);
    // Puts the record of shown lights back, so that the later ones count as new and the flash
    // plays again.
    Preferences::Get().SetInt(BonusWinButton::lastBonusCountKey, 0);
    Button().PlayAnimationActiveBonus();
    Wait(0.6s);
    EXPECT_EQ(Button().GetNode().Require("bonusBackground").Get<Color>("color"), Color::White());
}

TEST_F(MenuBonusTest, ACompleteBonusIsCollectedByItselfOnceAndThenRests) {
    for (int win = 0; win < 3; ++win) {
        Round(20, 10);
    }
    // Read before the tap, so that the difference at the end covers payments from both the tap and
    // the automatic collection.
    const int before = Coins();
    Wait(0.5s);
    Shot("win-bonus-complete");
    Tap("bonusWin");
    ExpectUi("Game.RewardDialog");
    Wait(3s);
    Shot("win-bonus-reward");
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 100) << "the automatic collection does not pay again";
    EXPECT_EQ(Wins().winCount, 0);
    EXPECT_EQ(Tracker().GetBonusButtonState(), BonusButtonState::Cooldown);
    // Some seconds of the hour have passed by now, so the timer reads 59 minutes. Only hours and
    // minutes are compared, because the seconds keep running.
    EXPECT_EQ(Button().GetNode().Require("bonusTimer").Get<std::string>("text").substr(0, 5), "00:59");
    Shot("win-bonus-rest");
    EXPECT_FALSE(CanTap("bonusWin"));

    // Moves the collection an hour back instead of waiting; the button must then notice by itself
    // that the rest is over.
    Wins().lastReceiveTime -= TimeSpan::FromHours(1).Ticks();
    Wait(1s);
    EXPECT_EQ(Tracker().GetBonusButtonState(), BonusButtonState::Collecting);
    ExpectText("Win bonus");
}

TEST_F(MenuBonusTest, TheMenuCollectsABonusCompletedDuringARound) {
    // With the menu hidden nothing collects the bonus, so the wins only complete it.
    Service<UIManager>().Hide<SectionHolder>();
    Wait(1s);
    for (int win = 0; win < 3; ++win) {
        Round(20, 10);
    }
    const int before = Coins();
    Service<UIManager>().Show<SectionHolder>();
    // No tap comes before this: showing the menu is enough to collect.
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 100);
    // Three wins shown leave 2 in the store, and collecting the bonus does not reset it.
    EXPECT_EQ(Preferences::Get().GetInt(BonusWinButton::lastBonusCountKey), 2);
}

TEST_F(MenuBonusTest, ABundleThatCannotBePaidLeavesTheBonusComplete) {
    // Points the bonus at a bundle that does not exist, before it is completed. The collection
    // then fails, and the three wins must not be used up by it.
    Service<PVGameDatabase>().Get<BonusConfig>()->configs.front().bonusCoins->bundleId = "no_such_bundle";
    for (int win = 0; win < 3; ++win) {
        Round(20, 10);
    }
    Wait(3s);
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    EXPECT_EQ(Wins().winCount, 3);
    EXPECT_EQ(Tracker().GetBonusButtonState(), BonusButtonState::Complete);
}

TEST_F(MenuBonusTest, FreeCoinsPayAfterTheAdAndRestUntilTheCoolDownEnds) {
    WaitForAds();
    Wait(1.5s);
    EXPECT_EQ(TextOf("freeCoinsReward"), "+40");
    const int before = Coins();
    Tap("freeCoins");
    WatchTheAd();
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 40);
    // A default DateTime stands for never collected, so any later value shows that the rest has
    // begun.
    EXPECT_GT(Saved<UserBonus>().freeCoins.lastCollect, DateTime());
    Shot("free-coins-rest");
    EXPECT_FALSE(CanTap("freeCoins"));
    ExpectText("More free coins in");
    ExpectNothingCut();

    // Ends the 15 minutes by moving the saved time back. The menu is then reopened, and another ad
    // has to be ready before the button can be tapped.
    Saved<UserBonus>().freeCoins.lastCollect -= TimeSpan::FromMinutes(15);
    ReopenMenu();
    WaitForAds();
    Wait(1.5s);
    EXPECT_TRUE(CanTap("freeCoins"));
}

TEST_F(MenuBonusTest, OnAFullDiskFreeCoinsShowOnlyOnceSavedAndThePlayerIsToldOnce) {
    WaitForAds();
    Wait(1.5s);
    const int before = Coins();
    {
        // Every file operation except reading fails as if no space were left, until this object
        // goes out of scope at the end of the block.
        const Files::ScopedFault fullDisk(
            [](Files::Operation step, const auto&) { return step != Files::Operation::Read; }, ENOSPC);
        Tap("freeCoins");
        Tap("Watch");
        Tap("Collect");
        ExpectText("Your phone is full");
        Shot("phone-full");
        Tap("ok");
        Wait(5s);
        // Saves go on failing meanwhile, and the player is not told again.
        EXPECT_FALSE(SeesUi("Game.StandardInformationDialog"));
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        // The coins must not show up in the balance before they have been saved.
        EXPECT_EQ(Coins(), before);
    }
    Wait(3s);
    // With room again, the reward appears without another tap or another ad.
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 40);
    // Starting again shows that the coins were really written and were not only held in memory.
    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Coins(), before + 40);
}

// Killed while the disk is still full, the game pays the held coins at the next start with room, shows them on the
// menu, and the ad's timer runs from when it was watched.
TEST_F(MenuBonusTest, FreeCoinsHeldWhenTheGameIsKilledAreShownAndTimedAtTheNextStart) {
    WaitForAds();
    Wait(1.5s);
    const int before = Coins();
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Tap("freeCoins");
        Tap("Watch");
        Tap("Collect");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        // Drops the writes still kept in memory, as a kill would, so what is paid after the
        // relaunch can't come from them.
        FailedWrites::Get().LoseKept();
    }
    Relaunch();
    ExpectMenu();
    Wait(3s);
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 40);
    // The collection time has survived along with the coins, so the button is at rest and a second
    // ad can't be watched straight away.
    EXPECT_NE(Saved<UserBonus>().freeCoins.lastCollect, DateTime());
    EXPECT_FALSE(CanTap("freeCoins"));
    // A second start must find nothing left to pay: no dialog and the same balance.
    Relaunch();
    ExpectMenu();
    Wait(3s);
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    EXPECT_EQ(Coins(), before + 40);
}

TEST_F(MenuBonusTest, ABonusHeldForTheDiskIsCollectedOnceAndPaidOnceRoomReturns) {
    for (int win = 0; win < 3; ++win) {
        Round(20, 10);
    }
    Wait(0.5s);
    const int before = Coins();
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Tap("bonusWin");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        // The rest begins when the reward is held and not when it is paid; otherwise the bonus
        // could be collected again while the disk is full.
        EXPECT_EQ(Tracker().GetBonusButtonState(), BonusButtonState::Cooldown) << "held is as good as collected";
        EXPECT_FALSE(CanTap("bonusWin"));
    }
    Wait(3s);
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 100);
    // Neither the payment nor the rest may be undone or repeated by a new start.
    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Tracker().GetBonusButtonState(), BonusButtonState::Cooldown);
}

TEST_F(MenuBonusTest, AnUnfinishedAdPaysNothingAndOfflineTheButtonExplains) {
    WaitForAds();
    Wait(1.5s);
    const int before = Coins();
    Tap("freeCoins");
    Tap("Watch");
    Tap("skipAd");
    Wait(2s);
    EXPECT_EQ(Coins(), before);
    // The time is still the default one, so an ad that was skipped does not start the rest either.
    EXPECT_EQ(Saved<UserBonus>().freeCoins.lastCollect, DateTime());

    Device::Get().SetOnline(false);
    Wait(2s);
    // Without a connection the button can still be tapped, and it answers with the reason instead
    // of an offer.
    Tap("freeCoins");
    ExpectText("Please check your internet connection and try again");
}

TEST_F(MenuBonusTest, WhatTheHeadersButtonsOpenIsLeftByTheBackKey) {
    WaitForAds();
    Wait(1.5s);
    const int before = Coins();
    Tap("freeCoins");
    ExpectText("Watch");
    Wait(1s);
    // Leaving the offer before the ad has been watched costs and pays nothing.
    PressBack();
    ExpectNoText("Watch");
    EXPECT_EQ(Coins(), before);

    for (int win = 0; win < 3; ++win) {
        Round(20, 10);
    }
    Tap("bonusWin");
    ExpectUi("Game.RewardDialog");
    Wait(2s);
    PressBack();
    ExpectNoUi("Game.RewardDialog");
    ExpectMenu();
    // The reward dialog was left without a tap on "claim", and the bonus is paid all the same.
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(MenuBonusTest, TheFreeCoinsLabelNamesThePictureOfTheFirstReward) {
    auto& database = Service<PVGameDatabase>();
    // A reference into the loaded tables, so giving it another item below changes what the offer
    // reads in each case.
    Reward& reward =
        database.Get<ExchangeBundleConfig>()->GetBunlde("free_coins")->output.rewards.front()->rewards.front();
    // Only "currency" is tried in both states, and it has a second picture for when the button
    // can't be used. The "revive" item has no picture of its own here and falls back to the coin.
    const struct {
        const char* item;
        bool interactable;
        const char* icon;
    } cases[] = {{"currency", true, "coin"},   {"currency", false, "coin2"},     {"star", true, "star"},
                 {"extra_time", true, "time"}, {"extra_answer", true, "answer"}, {"revive", true, "coin"}};
    FreeCoinsOffer& offer = FindObjectOfType<FreeCoinsButton>()->Offer();
    for (const auto& [item, interactable, icon] : cases) {
        reward.yieldItem = database.Get<VirtualGoods>()->Get(item);
        EXPECT_EQ(offer.GetInfoReward(interactable)->icon, icon) << item;
    }

    database.Get<BonusConfig>()->configs.front().freeCoins->bundleId = "no_such_bundle";
    // With the bundle missing there is no reward to describe, and the labels have to cope with an
    // empty result.
    EXPECT_FALSE(offer.GetInfoReward(true));
    FindObjectOfType<FreeCoinsButton>()->updateLabel();
    FindObjectOfType<UITabAdsButton>()->UpdateLabels();
    Wait(0.5s);
    EXPECT_FALSE(Sees("+40")) << "no label rather than a wrong one, on the header and on the ad tab";
}

TEST_F(MenuBonusTest, TheHeadersCoinCounterTakesAPaymentOnceItsRewardDialogHasComeIn) {
    // Reads the text drawn in the header and not the inventory, because the counter may lag behind
    // the real balance.
    const auto shown = [] {
        return FindObjectOfType<BankRollUI>()->GetNode().Require("coinAmount").Get<std::string>("text");
    };
    const std::string before = shown();
    DebugMode::SetDebugEnable(true);
    Tap("bonus");
    ExpectUi("Game.RewardDialog");
    // Half a second is too short for the dialog to have come in, so the counter must still show
    // the old amount.
    Wait(0.5s);
    EXPECT_EQ(shown(), before) << "still coming in";
    Wait(2s);
    EXPECT_EQ(shown(), std::to_string(Coins()));
    EXPECT_NE(shown(), before);
    // Debug mode is switched through a static call, outside the fixture's own members, so the test
    // turns it off again.
    DebugMode::SetDebugEnable(false);
}

TEST_F(MenuBonusTest, TheMenusBundlesArePaidWithTheirSourcesAndTheAdOneOnlyForAnAd) {
    std::vector<std::string> sources;
    // Records the source of each change to the currency, so an attempt that pays nothing leaves no
    // entry.
    Service<IInventory>().RegisterListener(
        {this,
         [&](const InventoryItem&, int, const InventoryUpdateSource& source) { sources.push_back(source.Source); }},
        ItemFilterAnyOfTags({"currency"}));
    int freeCoinTaps = 0;
    Service<GameEventManager>().Listen({this, [&](int, const Param&) { ++freeCoinTaps; }},
                                       {GameEvent::Button::Menu_Free_Coin});
    // The page's gift pays at every tap, so only a tester has it.
    EXPECT_FALSE(CanTap("bonus"));
    DebugMode::SetDebugEnable(true);
    Tap("bonus");
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    ExpectNoUi("Game.RewardDialog");
    DebugMode::SetDebugEnable(false);

    Device::Get().SetOnline(false);
    Tap("freeCoin");
    ExpectText("No ads available");
    Tap("OK");
    Device::Get().SetOnline(true);
    // The tap is counted even though no ad could be shown, so the event stands for taps and not
    // for payments.
    EXPECT_EQ(freeCoinTaps, 1);

    WaitForAds();
    Tap("freeCoin");
    WatchTheAd();
    // Two entries for three taps: the gift and the watched ad were paid, the offline attempt was
    // not.
    EXPECT_THAT(sources, testing::ElementsAre("bonus_reward", "daily_reward"));
    EXPECT_EQ(freeCoinTaps, 2);
}

} // namespace
} // namespace plinkary
