/*
 * Plays a tournament against bots through the real menus, over restarts of the game. The set-up
 * stores a player who may enter, reboots, and keeps the id of the running tournament, which the
 * helpers use to find its model and configuration. Tests then either play whole rounds with
 * WinNextMatch or book outcomes directly with PlayTournamentMatch. After direct changes the menu
 * has to be reopened before the page is read.
 */
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "core/time/TimeSystem.h"
#include "foundation/time/DeviceClock.h"
#include "matches/manager/MatchManager.h"
#include "menus/bonus/BonusWinData.h"
#include "progression/tournament/ConfiguredText.h"
#include "progression/tournament/TournamentActiveView.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentMatches.h"
#include "progression/tournament/TournamentSystem.h"
#include "round/categories/CategoryDB.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "round/tutorial/FTUEData.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

#include <functional>

namespace plinkary {

// Declared outside the unnamed namespace, so that it names the game's own class and not a new one
// local to this file. Show and Hide take it as a template argument.
class SectionHolder;

namespace {

/// A player of rank 5 with the tournament page open, on a day when one tournament runs.
class TournamentJourneyTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        Me().userExperience.currentRank = 5;
        Me().IsUnlockPageTournament = true;
        // The reboot below starts from what is stored, so both records are saved before it.
        Saved<UserProfile>().Save();
        Saved<FTUEData>().skipTutorial = true;
        Saved<FTUEData>().Save();
        patience = 90s;
        Reboot();
        const Tournament* const active = Config().GetCurrentActiveTournament();
        // A fatal failure during set-up keeps the test body from running, so tests can rely on the
        // id.
        ASSERT_NE(active, nullptr);
        id = active->id;

        // Told about the tournament once, the player goes to its page.
        ExpectUi("Game.TournamentPopupScreen");
        Wait(0.5s);
        Shot("tournament-popup");
        Tap("okay");
        ExpectText("Play next match");
    }

    // These helpers look their object up on every call, because tests relaunch the game and a kept
    // reference could belong to the earlier run.
    const TournamentConfig& Config() { return *Service<PVGameDatabase>().Get<TournamentConfig>(); }
    TournamentModel& Model() { return *Saved<UserTournamentModel>().GetAvailableTournament(id); }
    int Coins() { return Service<IInventory>().GetItemQuantity(ItemId::Coins); }

    void OpenTournament() {
        ExpectMenu();
        Tap("tabTournament");
        Wait(1s);
    }

    /// Plays the tier's next round with every answer of its category, then comes back after the bot has played.
    void WinNextMatch(const std::function<void()>& onReturn = {}) {
        // The bots then stay as easy as for a new player.
        Saved<UserStatistic>().statistic->playerSkills.avgRoundWon = 0;
        // And the menu's win bonus, which pays coins of its own, never fills up.
        Saved<BonusWinData>().winCount = 0;
        Saved<BonusWinData>().Save();
        OpenTournament();
        Tap("startRound");
        ExpectUi("Game.ResultScreen");
        Tap("playRound");
        WaitFor("the answer field", [this] { return GetDriver().CanType(); });
        // The new match is the last in the tier's list. Its id is kept as a string, since the
        // match is looked up again after the restart.
        const std::string matchId = Model().GetCurrentTierModel()->matchIds.back();
        const auto match = Service<MatchManager>().FindMatch(matchId);
        const auto category =
            Service<PVGameDatabase>().Get<CategoryDB>()->GetCategoryById(match->rounds[0]->categoryId);
        // Giving all the answers of the category lifts the player's score as far as it can, so
        // that the bot is beaten.
        for (std::size_t i = 0; i < category->answers.size(); ++i) {
            Enter(category->answers[i].answer);
        }
        WaitFor("the round to end",
                [&] { return Service<MatchManager>().FindMatch(matchId)->DidUserPlayedThisTournamentMatch(); });
        Wait(3s);
        // Ten minutes pass while the game is closed, which gives the bot time for its turn.
        Relaunch(TimeSpan::FromMinutes(10));
        Boot();
        // Runs after the start but before the wait for the bot's turn, so a test can leave the
        // tournament page before that turn is told.
        if (onReturn) {
            onReturn();
        }
        WaitFor("the bot's answer", [&] { return Service<MatchManager>().FindMatch(matchId)->isOver(); });
        const auto played = Service<MatchManager>().FindMatch(matchId);
        // A failed assertion returns from this helper only, and the calling test goes on. The
        // message gives category, scores and number of answers, to show how the match was lost.
        ASSERT_EQ(played->GetResult(), Result::Win)
            << played->rounds[0]->categoryId << " " << played->rounds[0]->FindPlayer()->getScore() << " to "
            << played->rounds[0]->FindOpponent()->getScore() << " with "
            << played->rounds[0]->FindPlayer()->answers.size();
    }

    // Hiding and showing the menu builds its pages from the present data, which is how direct
    // changes to records or configuration reach the screen.
    void ReopenMenu() {
        Service<UIManager>().Hide<SectionHolder>();
        Wait(1s);
        Service<UIManager>().Show<SectionHolder>();
        ExpectMenu();
    }

    // A space follows every status, the last one too, so expected strings end in a space.
    static std::string Rounds() {
        std::string shown;
        for (const TournamentMatchItem* item : FindObjectsOfType<TournamentMatchItem>()) {
            shown += EnumName(item->Status()) + " ";
        }
        return shown;
    }

    std::string id;
};

TEST_F(TournamentJourneyTest, AllThreeTiersAreWonAndEachPrizeIsPaidOnce) {
    // Taken before any match, so that later checks measure just what the tournament paid.
    const int coins = Coins();
    for (int tier = 0; tier < 3; ++tier) {
        for (int match = 0; match < 3; ++match) {
            WinNextMatch();
        }
        OpenTournament();
        Shot("tournament-collect-" + std::to_string(tier));
        Tap("collect");
        EXPECT_FALSE(CanTap("collect")) << "a second tap finds nothing";
        ExpectUi("Game.RewardDialog");
        Shot("tournament-reward-" + std::to_string(tier));
        if (tier == 0) {
            // Killed while the dialog shows: the prize is kept and not offered again.
            Relaunch();
            Boot();
            // The prize is there after the restart although the dialog was never closed, so it is
            // booked no later than the dialog is shown.
            EXPECT_EQ(Coins(), coins + 100);
            OpenTournament();
            EXPECT_FALSE(CanTap("collect"));
            // Tiers count from zero, so 1 is the second tier.
            EXPECT_EQ(Model().currentTier, 1);
        } else {
            // Going back claims it too, and only once.
            Wait(3s);
            PressBack();
            ExpectNoUi("Game.RewardDialog");
        }
    }
    ExpectText("Tournament won!");
    Shot("tournament-won");
    // Still 100 more than at the start: the later tiers paid no coins, and nothing was paid twice.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity(Config().Get(id)->rewards[2].rewardId), 1);
    EXPECT_TRUE(Service<TournamentSystem>().HaveReceivedTournamentRewards(id));
}

TEST_F(TournamentJourneyTest, AnAnnouncedTournamentHasATabOfItsOwnAndSaysWhenItStarts) {
    // The configuration is handed out as const, so the cast lets the test edit the loaded table in
    // place. The last tournament must not be the running one, or the page would have a single tab.
    Tournament& next = const_cast<TournamentConfig&>(Config()).items.back();
    // Announced six hours ago, with 18 hours left to the start. Getting to the page takes a little
    // time, so the text reads 17 hours and 59 minutes.
    next.time.announcementStartTime = TimeSystem::Now().AddHours(-6).ToString("yyyy-MM-ddTHH:mm:ss+00");
    ReopenMenu();
    const auto name = [this](const Tournament& tournament) {
        return ConfiguredText(Service<LocalizationSystem>(), tournament.name);
    };
    EXPECT_THAT(TextsOf("tabTournament"), testing::ElementsAre(name(*Config().Get(id)), name(next)));
    // The suffix counts from zero among tabs of the same name, so this is the second one.
    Tap("tabTournament#1");
    ExpectText("Starts In 17 Hours, 59 Minutes");
    Shot("tournament-announced");
    EXPECT_FALSE(CanTap("startRound"));
}

TEST_F(TournamentJourneyTest, ThePageFollowsTheTierAndForgivesMatchesThatAreGone) {
    TournamentSystem& system = Service<TournamentSystem>();
    const MatchPtr first = PlayTournamentMatch(system, id, 'w');
    PlayTournamentMatch(system, id, 'w');
    const MatchPtr waiting = PlayTournamentMatch(system, id, 'p');
    // The bot's wait runs from the player's turn.
    Service<MatchManager>().GetUserMatch(waiting->id)->myLastUpdatTime = DeviceClock::Now();
    // Only the match is deleted; the round still reads "Win" below, so its status must not depend
    // on the match being there.
    Saved<UserMatch>().DeleteMatch(first->id);
    ReopenMenu();
    OpenTournament();
    EXPECT_EQ(Rounds(), "Win Win Waiting ");
    EXPECT_TRUE(CanTap("waiting"));
    EXPECT_FALSE(CanTap("startRound"));
    Shot("tournament-waiting");
    Tap("ROUND 1");
    Wait(1s);
    EXPECT_FALSE(SeesUi("Game.ResultScreen")) << "a match that is gone opens nothing";
    // The third round's match still exists and opens, which shows that the tap on round 1 failed
    // for want of a match.
    Tap("ROUND 3");
    ExpectUi("Game.ResultScreen");
}

TEST_F(TournamentJourneyTest, ALossOffersOnlyATryAgain) {
    // A draw is booked here, with no points on either side, and it fails the tier just as a loss
    // would.
    PlayTournamentMatch(Service<TournamentSystem>(), id, 'd');
    ReopenMenu();
    OpenTournament();
    EXPECT_EQ(Rounds(), "Failed None None ");
    ExpectText("Try the tier again");
    Tap("reset");
    EXPECT_EQ(Rounds(), "Ready None None ");
    EXPECT_TRUE(CanTap("startRound"));
}

TEST_F(TournamentJourneyTest, AFrameHeldFiveTimesShowsTheLastPrize) {
    Service<IInventory>().Add(Config().Get(id)->rewards[2].rewardId, 5);
    // Index 2 is the third tier, set directly so that the first two need not be won.
    Model().currentTier = 2;
    ReopenMenu();
    OpenTournament();
    ExpectText("TIER 3 PRIZE : 500 COINS");
}

TEST_F(TournamentJourneyTest, TheBotsTurnIsToldUnlessItsTournamentPageIsInViewAndTheToastLeadsThere) {
    const std::string toast = "Your tournament match is over!";
    // No first-round gift on the result screen to cover the toast.
    Saved<UserStatistic>().statistic->hasPlayFirstMatch = true;
    // WinNextMatch relaunches the game, so the flag has to be stored to last.
    Saved<UserStatistic>().Save();
    // The menu comes back on the tournament page, which shows the bot's turn itself.
    WinNextMatch();
    // Looked at fifty times over five seconds, because a single look at the end would miss a toast
    // that came and went.
    for (int step = 0; step < 50; ++step) {
        Wait(0.1s);
        ASSERT_FALSE(Sees(toast));
    }

    WinNextMatch([this] { Tap("tabVersus"); });
    ExpectText(toast);
    Shot("tournament-toast");
    // Proves that the page is not open yet, so that its button can appear only because of the tap
    // on the toast.
    ASSERT_FALSE(CanTap("startRound"));
    Tap(toast);
    WaitFor("the tournament page", [this] { return CanTap("startRound"); });
    EXPECT_EQ(Rounds(), "Win Win Ready ");

    // Behind another screen the page is out of view, so it is told again.
    WinNextMatch([this] {
        // The menu comes back on the tournament page, and the result screen opened here covers it.
        Tap("ROUND 1");
        ExpectUi("Game.ResultScreen");
    });
    ExpectText(toast);
}

} // namespace
} // namespace plinkary
