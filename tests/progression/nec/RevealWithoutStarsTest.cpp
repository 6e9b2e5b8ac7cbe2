/*
 * Takes a player with no stars from the result screen through the prompt, a rewarded ad and the
 * reward dialog to the revealed answers. The balance is emptied before the screen opens, and an ad
 * has to be ready before the button is tapped. A listener collects the names of the screens on the
 * way, for the check on what analytics hear.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "matches/results/ResultScreen.h"
#include "monetisation/ads/library/JAQ.h"
#include "platform/ads/PlaceholderAd.h"
#include "round/match/UserMatch.h"
#include "support/game/MatchScreenTest.h"

namespace plinkary {
namespace {

using RevealWithoutStarsTest = MatchScreenTest;

TEST_F(RevealWithoutStarsTest, APlayerWithoutStarsWatchesAnAdForOneAndSeesTheAnswers) {
    std::vector<std::string> screens;
    // Declared after the list that its callback writes to, so it is destroyed first.
    const Owner listener;
    Service<GameEventManager>().Listen({&listener, [&](int, const Param& name) { screens.push_back(name.Text()); }},
                                       {GameEvent::UI::Screen_Changed});
    Items().Set(ItemId::Star, 0);
    const MatchPtr match = MatchWithScores({{5, unplayed}});
    WaitFor("a rewarded ad", [] { return JAQ::Get().IsRewardedReady(); });
    Ui().Show<ResultScreen>(ResultScreenParameter{.matchId = match->id});
    ExpectUi("Game.ResultScreen");
    Wait(2s);

    Tap("revealAnswers");
    ExpectUi("Game.NEC.NECDialog");
    ExpectText("Not enough stars");
    Wait(1.5s);
    Shot("reveal-prompt");
    ExpectNothingCut();
    Tap("NECWatchAdsJob");
    ExpectUi("PlaceholderAd");
    Wait(PlaceholderAd::length);
    Tap("closeAd");
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(screens.back(), "RewardDialog") << "analytics hear of the reward dialog";
    Tap("claim");

    ExpectUi("Game.RevelationDialog");
    ExpectNoUi("Game.NEC.NECDialog");
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Star), 0) << "the star was earned and spent";
    // The star balance is 0 both before and after, so the round's own flag is what proves that the
    // star bought the answers.
    EXPECT_TRUE(Matches().GetUserMatch(match->id)->GetOrCreateRound(0).revealed);
}

} // namespace
} // namespace plinkary
