/*
 * Plays a whole match against a bot through the screens, from the consent dialog to the rewards
 * and a relaunch. The test alternates PlayRound, which starts on the result screen, with
 * WaitForTheBot, which goes to the menu and comes back to that screen. Both work by polling: a
 * WaitFor condition may tap a button itself and return false, so that the next poll sees the new
 * state. Meanwhile every raised event is recorded, and at the end of the match the sounds are
 * checked against that record. Coins and statistics are compared before and after the relaunch to
 * show that nothing is paid twice.
 */
#include "content/audio/AudioConfiguration.h"
#include "content/audio/AudioController.h"
#include "content/audio/handlers/SoundHandlers.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/GameItem.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/manager/MatchManager.h"
#include "matches/ranks/Ranks.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

/// A new player's first match, played through every screen on the way, as anybody who starts the game would.
class BotMatchJourneyTest : public GameTest {
protected:
    BotMatchJourneyTest() {
        // Makes the launch stop at the consent screen, which the test expects and agrees to.
        hasConsented = false;
        // A bot takes a minute against a player in the tutorial, and looks every ten seconds.
        patience = 100s;
    }

    /// Bots answer at their next check rather than minutes later.
    void StartWithQuickBots() {
        StartAsGuest();
        Service<PVGameDatabase>().Get<BotAIConfig>()->botResponseImmediately = true;
    }

    /// From now on, records every event that the game raises, with its payload.
    void RecordEvents() {
        // The callback writes into the fixture through this, under the owner recording. Events
        // raised before this call are not in the record, so the test calls it right after Launch.
        ProcessWide<GameEventManager>().Listen(
            {&recording, [this](int id, const Param& data) { raised.emplace_back(id, data); }});
    }

    /// Whether the game raised that sound event, with that payload text.
    bool Raised(int id, std::string_view payload = {}) const {
        // An empty payload matches an event with any text, so expected entries without one check
        // the id alone.
        return std::ranges::any_of(raised, [&](const auto& event) {
            return event.first == id && (payload.empty() || event.second.Text() == payload);
        });
    }

    /// The match's sounds were asked for on the way, and each has one to play.
    void ExpectTheMatchWasHeard() {
        using namespace GameEvent;
        // The payloads are compared letter for letter with what the game raises, so their spelling
        // here has to follow the game's.
        const std::vector<std::pair<int, std::string_view>> expected{{BGM::MenuEnter, ""},
                                                                     {BGM::GameEnter, ""},
                                                                     {Game::Start_Round, ""},
                                                                     {SFX::Transition, ""},
                                                                     {SFX::Button, "Default"},
                                                                     {SFX::Button, "Play"},
                                                                     {SFX::Button, "Back"},
                                                                     {SFX::OpponentSelection, "Enter"},
                                                                     {SFX::InGame, "SubmmitAnswer"},
                                                                     {SFX::InGame, "Result"},
                                                                     {SFX::TimerWarningStart, ""},
                                                                     {SFX::RoundSummary, "Enter_A"},
                                                                     {SFX::GameResult, "Win"},
                                                                     {Game::Level_Up, ""},
                                                                     {SFX::Common, "StarRewardToBank"}};
        for (const auto& [id, payload] : expected) {
            EXPECT_TRUE(Raised(id, payload)) << All::NameOf(id) << " " << payload;
        }
        // Goes the other way from the list above: every event in the record is tried, expected or
        // not. For each playable that starts on it and picks its sound by payload, a sound has to
        // be found.
        for (const auto& [id, data] : raised) {
            for (const SoundEffectPlayable& entry : Service<AudioController>().audioConfiguration->soundPlayables) {
                // Null for entries with another kind of handler, which do not choose by payload
                // and are skipped.
                const auto* byPayload =
                    dynamic_cast<const SoundEffectCustomDataHandler*>(entry.customAudioPlayHandler.get());
                if (byPayload && entry.FilterEventToStart(id)) {
                    EXPECT_TRUE(byPayload->FindSound(data)) << All::NameOf(id) << " " << data.Text();
                }
            }
        }
    }

    std::vector<std::pair<int, Param>> raised;
    // Declared after raised, so it is destroyed before the vector that its callback fills.
    Owner recording;

    int Coins() { return Service<IInventory>().GetItemQuantity(ItemId::Coins); }

    // Looked up again at each call, so it also serves after a relaunch. The count guards the
    // test's assumption that the player has one match, which makes the front one the right one.
    MatchData& TheMatch() {
        const auto& matches = Service<GameData>().GetProfileData<UserMatch>()->matches;
        EXPECT_EQ(matches.size(), 1U);
        return *matches.front();
    }

    /// Plays the first round that waits for the player, from the match's result screen.
    void PlayRound(std::initializer_list<std::string_view> answers) {
        ExpectUi("Game.ResultScreen");
        // The result screen may open on a page of a finished round. Each poll then moves one page
        // on and returns false, until a page offers to play.
        WaitFor("a page to play", [this] {
            if (CanTap("playRound")) {
                return true;
            }
            if (CanTap("nextRound")) {
                Tap("nextRound");
            }
            return false;
        });
        Tap("playRound");
        // A new power-up is explained as the round starts, before the clock runs.
        Wait(5s);
        // The explanation can cover the field, so typing counts as possible only when that dialog
        // is gone as well.
        WaitFor("the answer field", [this] {
            if (CanTap("gotIt")) {
                Tap("gotIt");
            }
            return GetDriver().CanType() && !SeesUi("Game.PowerUpExplainDialog");
        });
        for (const std::string_view answer : answers) {
            Enter(answer);
        }
        // Ends the round early instead of letting the clock run out. After the last round the
        // game-over screen may come up in place of the result screen.
        Tap("quit");
        GoOnUntil("Game.ResultScreen", "Game.GameOverScreen");
    }

    /// Past the revive offer, the experience award and any reward, until one of those screens is up.
    void GoOnUntil(std::string_view ui, std::string_view orUi = {}) {
        WaitFor(ui, [&] {
            // Tested before the buttons, so that a button on the wanted screen is not tapped by
            // mistake. The second name is optional, and an empty one is not looked for.
            if (SeesUi(ui) || (!orUi.empty() && SeesUi(orUi))) {
                return true;
            }
            // One tap for each poll, as a tap may change the screen and make the other buttons
            // stale.
            for (const std::string_view button : {"cancel", "next", "claim"}) {
                if (CanTap(button)) {
                    Tap(button);
                    break;
                }
            }
            return false;
        });
    }

    /// Back to the menu, where the bot's turn comes in.
    void WaitForTheBot() {
        // The first round's gift comes over the result screen.
        Wait(2s);
        // A reward dialog may still be closing after the claim. The back button counts only once
        // the dialog is gone, or the tap could miss.
        WaitFor("the way back", [this] {
            if (CanTap("claim")) {
                Tap("claim");
            }
            return CanTap("back") && !SeesUi("Game.RewardDialog");
        });
        Tap("back");
        ExpectMenu();
        // Rewards can also appear over the menu, so they are claimed while waiting. Both the text
        // and the row are needed before the match is opened.
        WaitFor("the bot's turn", [this] {
            if (CanTap("claim")) {
                Tap("claim");
            }
            return Sees("Your turn") && CanTap("matchRow");
        });
        Tap("matchRow");
    }
};

TEST_F(BotMatchJourneyTest, AGuestBeatsTheFirstBotInFiveRoundsAndARelaunchPaysNothingTwice) {
    // Recording starts before consent is given, so that the music and button sounds of the first
    // screens are included.
    Launch();
    RecordEvents();
    ExpectUi("Game.GDPRScreen");
    Tap("agree");
    StartWithQuickBots();
    Tap("newGame");
    Tap("randomOpponent");
    ExpectText("Your turn!");
    EXPECT_TRUE(TheMatch().GetOpponentPlayer()->id.starts_with("bot_"));

    // PlayRound and WaitForTheBot take turns five times, with no wait after the fifth round
    // because that one ends the match.
    PlayRound({"apple", "banana", "orange", "mango", "grape", "kiwi", "cherry"});
    EXPECT_TRUE(TheMatch().rounds.at(0)->isOver()) << "an AI bot answers the first round with the player";
    // With the first round over on both sides, the match passes to the bot, so the player has to
    // go back and wait.
    EXPECT_EQ(TheMatch().ownerId, TheMatch().GetOpponentPlayer()->id);
    WaitForTheBot();
    PlayRound({"cow", "pig", "horse", "sheep", "goat", "chicken", "duck", "donkey"});
    WaitForTheBot();
    PlayRound({"red", "blue", "green", "yellow", "purple", "orange", "pink", "black"});
    WaitForTheBot();
    PlayRound({"tennis", "football", "golf", "hockey", "rugby", "boxing", "cricket"});
    WaitForTheBot();
    PlayRound({"arm", "leg", "head", "hand", "foot", "nose", "ear", "eye"});

    // The last PlayRound stops here, since GoOnUntil accepts either screen and taps nothing on it.
    ExpectUi("Game.GameOverScreen");
    ASSERT_EQ(TheMatch().GetResult(), Result::Win);
    const int rank = Service<GameData>().GetProfileData<UserProfile>()->profile->userExperience.currentRank;
    EXPECT_TRUE(Service<PVGameDatabase>().Get<Ranks>()->IsUnlockPage("TimeTrial", rank))
        << "the first match ranks the player up and opens the time trial";
    ExpectText("Ada");
    Shot("journey-game-over");
    ExpectTheMatchWasHeard();
    // Read before continue is tapped, because the rewards are paid on the way to the result
    // screen: 10 for the match and 30 for the win make 40.
    const int beforeRewards = Coins();
    Tap("continue");
    GoOnUntil("Game.ResultScreen");
    EXPECT_EQ(Coins(), beforeRewards + 40) << "ten for the match and thirty for the win";
    const std::string matchId = TheMatch().id;
    // The match has to remember that its ending was shown, as the relaunch below opens the same
    // match again.
    EXPECT_TRUE(Service<MatchManager>().GetUserMatch(matchId)->endGameShown);

    Relaunch();
    ExpectMenu();
    const int afterRelaunch = Coins();
    EXPECT_EQ(afterRelaunch, beforeRewards + 40);
    // One win and five rounds, read after the relaunch, show that the saved statistics came back
    // without being counted again.
    const auto statistics = Service<GameData>().GetProfileData<UserStatistic>()->statistic;
    EXPECT_EQ(statistics->wins, 1);
    EXPECT_EQ(statistics->playedRound, 5);
    EXPECT_EQ(TheMatch().GetResult(), Result::Win);

    // A finished match opens on the game-over screen once more. Going on from there must lead
    // straight to the result screen, with no reward dialog, the same coins and still one win.
    Tap("matchRow");
    ExpectUi("Game.GameOverScreen");
    ExpectText("Rematch");
    Tap("continue");
    ExpectUi("Game.ResultScreen");
    ExpectNoUi("Game.RewardDialog");
    EXPECT_EQ(Coins(), afterRelaunch);
    EXPECT_EQ(Service<GameData>().GetProfileData<UserStatistic>()->statistic->wins, 1);
}

} // namespace
} // namespace plinkary
