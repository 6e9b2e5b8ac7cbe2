#include "analytics/RecordingAnalytic.h"
#include "analytics/manager/AnalyticManager.h"
#include "analytics/tracking/AnalyticRecords.h"
#include "analytics/tracking/IStoryAnalytics.h"
#include "analytics/tracking/ITournamentAnalytics.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "core/player/Profile.h"
#include "core/saves/GameData.h"
#include "monetisation/ads/IAdAnalytics.h"
#include "progression/rating/RateMeData.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatistic.h"
#include "support/game/GameTest.h"
#include "ui/dialogs/StandardConfirmDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One round: the two scores, and whether the opponent has played yet.
struct Round {
    int mine = 0;
    int theirs = 0;
    bool opponentPlayed = true;
};

class AnalyticTrackingTest : public GameTest {
protected:
    // The recorder joins only after signing in and a second's wait, so that start-up's own reports
    // do not mix with those a test causes.
    void SetUp() override {
        StartAsGuest();
        Wait(1s);
        Service<AnalyticManager>().AddAnalytic(recorder);
    }

    /// A match against a bot whose rounds are `rounds`, the last one current.
    static MatchPtr Match(std::string id, const std::vector<Round>& rounds) {
        auto match = std::make_shared<MatchData>();
        match->id = std::move(id);
        // The local player comes first and the bot second, and the turns of each round below
        // follow the same order.
        for (const std::string& player : {LocalPlayerId(), std::string("bot_7")}) {
            match->players.push_back(std::make_shared<Profile>());
            match->players.back()->id = player;
        }
        for (const Round& played : rounds) {
            auto round = std::make_shared<RoundData>();
            // All rounds share one category, so matches differ only by id, scores and whether the
            // opponent has played.
            round->categoryId = "ID_F_001";
            round->players = {Turn(LocalPlayerId(), played.mine, true),
                              Turn("bot_7", played.theirs, played.opponentPlayed)};
            match->rounds.push_back(round);
        }
        return match;
    }

    static std::shared_ptr<RoundPlayerData> Turn(const std::string& userId, int score, bool played) {
        auto turn = std::make_shared<RoundPlayerData>();
        turn->userId = userId;
        turn->played = played;
        // The score is carried by a single correct answer rather than by a field of the turn. A
        // score of 0 gives a turn without answers, which may still count as played.
        if (score > 0) {
            AnswerViewModel answer;
            answer.answer = "Apple";
            answer.state = AnswerViewModel::State::correct;
            answer.score = score;
            turn->answers.push_back(answer);
        }
        return turn;
    }

    // Takes the same road as the game's own events. Most tests read the recorder right after it
    // without waiting, so the trackers have to report within this call.
    void Raise(int eventId, const Param& data = {}) { Service<GameEventManager>().Track(eventId, data); }
    std::vector<std::string> Take(std::string_view prefix = {}) {
        std::vector<std::string> names = recorder->Names(prefix);
        // Clears every call, not just those that match the prefix; what a test still needs has to
        // be read before.
        recorder->calls.clear();
        return names;
    }
    /// The latest call of that name.
    std::string Call(std::string_view name) const {
        // Searches from the end, since the same event is often raised several times in a test. The
        // name must be followed by a space or be the whole call, so "List" would not find
        // "List_Complete". With no match the result is empty, and a substring check on it fails.
        for (auto call = recorder->calls.rbegin(); call != recorder->calls.rend(); ++call) {
            if (call->starts_with(std::string(name) + " ") || *call == name) {
                return *call;
            }
        }
        return {};
    }
    // Refers to the live statistics, not to a copy, so a value written through it shows in the
    // next report.
    Statistic& Stat() { return *Service<GameData>().GetProfileData<UserStatistic>()->statistic; }

    std::shared_ptr<RecordingAnalytic> recorder = std::make_shared<RecordingAnalytic>();
};

TEST_F(AnalyticTrackingTest, DuelRoundsReportTheirFirstWinsAndLossesOnce) {
    Raise(GameEvent::Game::Complete_Round, Match("m1", {{30, 10}}));
    EXPECT_THAT(Call("Duel_Round"), testing::HasSubstr("Won=True First Won Round=True Current Version"));
    EXPECT_THAT(Call("List_Complete"), testing::HasSubstr("Won=TRUE Lost=false"));

    // The same match with a second round won, 20 to 10. The first win was used up by the round
    // before, so the flag is now False.
    Raise(GameEvent::Game::Complete_Round, Match("m1", {{30, 10}, {20, 10}}));
    EXPECT_THAT(Call("Duel_Round"), testing::HasSubstr("First Won Round=False"));

    // A draw of 10 to 10 counts as not won, so it uses up the first loss, and List_Complete says
    // both DRAW and Lost=true.
    Raise(GameEvent::Game::Complete_Round, Match("m1", {{30, 10}, {20, 10}, {10, 10}}));
    EXPECT_THAT(Call("List_Complete"), testing::HasSubstr("Won=DRAW Lost=true"));
    EXPECT_THAT(Call("Duel_Round"), testing::HasSubstr("Won=False First Lost Round=True"));
    EXPECT_FALSE(Stat().isFirstRoundWon || Stat().isFirstRoundLost) << "the flags are saved cleared";

    // The earlier rounds did report List_Complete, so they are cleared away before checking that
    // the unfinished one does not.
    recorder->calls.clear();
    Raise(GameEvent::Game::Complete_Round, Match("m1", {{30, 10}, {20, 10}, {10, 10}, {10, 0, false}}));
    EXPECT_THAT(recorder->Names("List_Complete"), IsEmpty()) << "the opponent has yet to play this round";
}

TEST_F(AnalyticTrackingTest, AMatchsCategoryIsAssignedOnceAndItsRoundsAreTheFirstTimeSteps) {
    const MatchPtr match = Match("first", {{10, 5}});
    Raise(GameEvent::Game::List_Assigned, match);
    Raise(GameEvent::Game::List_Assigned, match);
    EXPECT_THAT(Take("List_Assigned"), ElementsAre("List_Assigned"));

    // Six completions for five steps: the sixth shows that nothing follows the fifth. The round of
    // another match afterwards adds no step either.
    for (int turn = 0; turn < 6; ++turn) {
        Raise(GameEvent::Game::Complete_Round, match);
    }
    Raise(GameEvent::Game::Complete_Round, Match("other", {{10, 5}}));
    EXPECT_THAT(Take("FTUE7"),
                ElementsAre("FTUE7_1stRoundCompleted", "FTUE7_2ndRoundCompleted", "FTUE7_3rdRoundCompleted",
                            "FTUE7_4thRoundCompleted", "FTUE7_5thRoundCompleted"));
}

TEST_F(AnalyticTrackingTest, StepsAreReportedOncePerPlayerAndInvitationsEachTime) {
    // Signing in as a guest has already taken this step. As its name covers both ways of signing
    // in, the Facebook login raised next reports nothing.
    EXPECT_EQ(Service<GameData>().GetProfileData<FTUE_AnalyticData>()->trackedSteps,
              std::vector<std::string>{"FTUE2_GuestorFB"});
    Raise(GameEvent::Button::Facebook_Login);
    // Without a mode this gives no step; the first "Versus" after it does, and the second is a
    // repeat.
    Raise(GameEvent::Button::Play);
    Raise(GameEvent::Button::Play, std::string("Versus"));
    Raise(GameEvent::Button::Play, std::string("Versus"));
    Raise(GameEvent::Button::Invite_Friends);
    Raise(GameEvent::Button::Invite_Friends);

    EXPECT_THAT(Take(), ElementsAre("FTUE3_PlayVersus", "FTUE_STEP_COMPLETE", "FTUE_InviteFriend", "FTUE_STEP_COMPLETE",
                                    "Friend_Invited", "Friend_Invited"));
}

TEST_F(AnalyticTrackingTest, TheFirstSessionOfADayReportsTheDailyEventsFirst) {
    // The day's first session began during SetUp, before the recorder was added, so it is read
    // from the file instead.
    const std::vector<std::string> first = SentToFile("firebase");
    const auto daily = std::ranges::find(first, "Player_Rank");
    ASSERT_NE(daily, first.end());
    // Looks from the first daily event to the end of the file and asks only that these names
    // occur. The order that matters, rank before session start, is compared by position
    // afterwards.
    EXPECT_THAT(std::vector(daily, first.end()),
                testing::IsSupersetOf({"Player_Rank", "Coin_Total", "First_Launch", "Session_Start"}));
    EXPECT_LT(daily - first.begin(), std::ranges::find(first, "Session_Start") - first.begin());

    const int sessions = Stat().sessionTotal;
    Raise(GameEvent::UI::MainMenu_Open);
    EXPECT_THAT(Take("Session_Start"), IsEmpty()) << "the menu opened already in this launch";
    // Opening from a notification does begin a new session, unlike the menu above.
    Raise(GameEvent::UI::Notification_Open);
    // The recorder writes a property as "property name=value", so Names shows six equal words.
    // Session_Start comes last, which is why lastParams below holds its parameters.
    EXPECT_THAT(Take(), ElementsAre("Notifcation_Open", "property", "property", "property", "property", "property",
                                    "property", "Session_Start"))
        << "the second session of the day has no daily events";
    EXPECT_EQ(recorder->lastParams.at("First_Launch"), AnalyticValue(false));
    EXPECT_EQ(recorder->lastParams.at("Open from Notification"), AnalyticValue(true));
    EXPECT_EQ(Stat().sessionTotal, sessions + 1);
}

TEST_F(AnalyticTrackingTest, CurrencyAndPowerUpChangesAreCountedAndReported) {
    IInventory& inventory = Service<IInventory>();
    inventory.Add(ItemId::Star, 5, {"test"});
    // Removed without saying where, so the scene is reported as unknown; the power-ups below name
    // one.
    inventory.Remove(ItemId::Star, 3);
    EXPECT_THAT(Call("Star_Spent"), testing::HasSubstr("Scene=unknown"));
    // The total is read from the inventory rather than written out, so the check does not depend
    // on the stars a new guest begins with.
    EXPECT_THAT(Call("Star_Spent"), testing::EndsWith(fmt::format("Value Removed=3 Star Total={}",
                                                                  inventory.GetItemQuantity(ItemId::Star))));

    inventory.Add(ItemId::ExtraTime, 3);
    inventory.Remove(ItemId::ExtraTime, 1, {"round"});
    inventory.Remove(ItemId::ExtraTime, 1, {"round"});
    // The property is a running sum of changes, so two uses of one unit each give -1 and then -2.
    EXPECT_THAT(recorder->calls, testing::Contains("property time_powerup_used=-1"));
    EXPECT_THAT(recorder->calls, testing::Contains("property time_powerup_used=-2"));
    EXPECT_THAT(Call("Power_Up_Used"), testing::StartsWith("Power_Up_Used Type=extra_time Scene=round"));
}

TEST_F(AnalyticTrackingTest, StarsUsedInTheLatestFourRoundsGoStraightToThePlatformService) {
    // Replaces the platform's sink after start-up, because this figure does not pass through the
    // manager and the recorder would not see it.
    const auto sink = std::make_shared<RecordingSink>();
    AnalyticsServices::Get().sink = sink;
    IInventory& inventory = Service<IInventory>();
    inventory.Add(ItemId::Star, 10);
    // Each completed round reports the figure, five times 0 as no star has been used yet.
    for (int turn = 0; turn < 5; ++turn) {
        Raise(GameEvent::Game::Complete_Round, Match("stars", {{10, 5, false}}));
    }
    // Each use reports it again with the sum so far: 2, then 2 + 1 = 3.
    inventory.Remove(ItemId::Star, 2);
    inventory.Remove(ItemId::Star, 1);

    // Other providers and events reach this sink too, so only the calls about this figure are
    // kept.
    std::erase_if(sink->calls,
                  [](const std::string& call) { return call.find("star_per_4_rounds_used") == std::string::npos; });
    EXPECT_THAT(sink->calls, ElementsAre(testing::EndsWith("=0"), testing::EndsWith("=0"), testing::EndsWith("=0"),
                                         testing::EndsWith("=0"), testing::EndsWith("=0"), testing::EndsWith("=2"),
                                         testing::EndsWith("=3")));
}

TEST_F(AnalyticTrackingTest, ATimeTrialKeepsTheBestScoreAndCounts) {
    Raise(GameEvent::Game::TimeTrial_Complete, Match("", {{70, 0, false}}));
    // The lower score of 40 leaves the best at 70, while the count still goes up to 2.
    Raise(GameEvent::Game::TimeTrial_Complete, Match("", {{40, 0, false}}));
    EXPECT_EQ(Stat().timeTrialHighScore, 70);
    EXPECT_EQ(Stat().timeTrialPlayed, 2);
    EXPECT_THAT(Call("TimeTrial_Complete"), testing::HasSubstr("High Score=40 Score=40"));
    EXPECT_THAT(Call("TimeTrial_Complete"),
                testing::EndsWith("Time Trial Completed Total=2 "
                                  "Time Trial Completed Today=2 Highest Time Trial Score=70"));
}

TEST_F(AnalyticTrackingTest, AWatchedAdAndALastEventAreReportedWithTheirDetails) {
    // The details given with the impression are passed on under their own names, beside the ad
    // type and the running total that the tracker adds.
    Raise(GameEvent::Ads::Impression_Reward_Ad, AdImpression{{"placement", "revive"}, {"Ad Network", "StandIn"}});
    EXPECT_THAT(Call("Ad_Watched"), testing::StartsWith("Ad_Watched Ad Type=Reward placement=revive"));
    EXPECT_THAT(Call("Ad_Watched"), testing::HasSubstr("Ad Network=StandIn"));
    EXPECT_THAT(Call("Ad_Watched"), testing::HasSubstr("Total Rew Ads Watched=1"));
    Raise(GameEvent::Game::Category_Purchased);
    Raise(GameEvent::Game::Category_Purchased, std::string("animals"));
    EXPECT_THAT(Take("category_purchased"), ElementsAre("category_purchased"));

    // Written straight into the statistics, so that the review has a figure to report without any
    // dispute being played out.
    Stat().disputesSent = 2;
    Raise(GameEvent::UI::RateMe_Action, RateMeInteraction::Never);
    EXPECT_THAT(Call("User_Review"), testing::HasSubstr(" interaction=never "));
    EXPECT_THAT(Call("User_Review"), testing::HasSubstr(" Disputes Sent=2 Sessions Today="));

    // Becomes the last event that the closing report names. Quit sends that report at the end, so
    // it is the recorder's final call.
    Raise(GameEvent::UI::Help_Open);
    Quit();
    EXPECT_THAT(recorder->calls.back(), testing::StartsWith("App_Closed Platform=Android Last Event=Help_Open"));
}

TEST_F(AnalyticTrackingTest, ScreensAndNamedDialogsAreReportedAsThePlayerSeesThem) {
    UIManager& ui = Service<UIManager>();
    std::vector<std::string> changed;
    Service<GameEventManager>().Listen({&ui, [&](int, const Param& name) { changed.push_back(name.Text()); }},
                                       {GameEvent::UI::Screen_Changed});
    const auto show = [&](const char* message, const char* analyticName) {
        const UIBuilderPtr shown = ui.Show<StandardConfirmDialog>(StandardConfirm{.message = message});
        // The name is given only after the dialog is shown, and the second's wait lets that change
        // be reported before the next dialog covers it.
        shown->SetAnalyticName(analyticName);
        Wait(1s);
        return shown;
    };
    const UIBuilderPtr error = show("A", "NetworkErrorDialog");
    const UIBuilderPtr reward = show("B", "RewardDialog");
    const UIBuilderPtr plain = show("C", "");
    // Hidden from the top down. Removing the unnamed dialog reports nothing, as RewardDialog was
    // still the current name; removing that one uncovers NetworkErrorDialog, and removing the last
    // uncovers the screen Game.SectionBUI.
    for (const UIBuilderPtr& dialog : {plain, reward, error}) {
        ui.Hide(dialog);
        Wait(1s);
    }

    EXPECT_THAT(changed, ElementsAre("NetworkErrorDialog", "RewardDialog", "NetworkErrorDialog", "Game.SectionBUI"))
        << "the unnamed dialog is never reported, and each named one uncovers what lies below it";
    EXPECT_THAT(Take("screen"), ElementsAre("screen", "screen", "screen", "screen"));
}

TEST_F(AnalyticTrackingTest, ATournamentRoundReportsItsTierAndTheFirstLossOnce) {
    // Answers the same for any match: round 3 of one tournament, with the tier completed and the
    // tournament not.
    struct Tournaments final : ITournamentAnalytics {
        std::optional<Tournament> FindTournamentWhichContainMatch(const std::string&) const override {
            return Tournament{.id = "weekly-1", .roundNumber = 3, .configId = "weekly", .name = "Weekly Cup"};
        }
        int TournamentRoundPlayedInTotal() const override { return 1; }
        bool CheckTierCompleted(const std::string&, int) const override { return true; }
        bool CheckTournamentCompleted(const std::string&) const override { return false; }
    };
    // Lost 10 to 20, so that the flags for a first loss have something to report.
    MatchPtr match = Match("t1", {{10, 20}});
    match->IsTournamentMatch = true;
    Raise(GameEvent::Game::Complete_Round, match);
    EXPECT_THAT(Take("Duel_Round"), ElementsAre("Duel_Round")) << "without tournaments, every match is a duel";

    // From here the same match is found in a tournament. The duel lost above has not used up the
    // tournament flags, which are still True in the next report.
    Container::Global().Bind<ITournamentAnalytics>(std::make_shared<Tournaments>());
    Raise(GameEvent::Game::Complete_Round, match);
    EXPECT_THAT(Call("Tournament_Round"),
                testing::EndsWith("Platform=Android RoundNumber=3 RoundsPlayedInTournament=0 "
                                  "Tournament Rounds played Total=1 GameSuccess=True Tier=1 Prize= "
                                  "First Lost Tournament Round=True First Lost Tournament=True "
                                  "First Lost Tournament Topic=True"));
    EXPECT_THAT(Call("List_Complete"), testing::HasSubstr("Game Type=Tournament Repeat List=False "
                                                          "Tournament Name=Weekly Cup"));
    // The same loss again: the three flags were spent by the report before and are now False.
    Raise(GameEvent::Game::Complete_Round, match);
    EXPECT_THAT(Call("Tournament_Round"), testing::EndsWith("First Lost Tournament Round=False "
                                                            "First Lost Tournament=False "
                                                            "First Lost Tournament Topic=False"));
}

TEST_F(AnalyticTrackingTest, StoryLevelsAreReportedWhenAStoryIsThere) {
    struct Story final : IStoryAnalytics {
        Level CurrentLevel() const override {
            return {.index = 2, .categoryId = "ID_F_001", .answersRequired = 8, .rerolls = 1, .completedTotal = 3};
        }
    };
    // Removes any story that the game has bound itself, to show that these events are then
    // dropped.
    Container::Global().Unbind<IStoryAnalytics>();
    Raise(GameEvent::Game::Story_Begin);
    EXPECT_THAT(recorder->calls, IsEmpty());

    Container::Global().Bind<IStoryAnalytics>(std::make_shared<Story>());
    Raise(GameEvent::Game::Story_Begin);
    // Comes last, so lastParams below holds the parameters of the completed level and not of its
    // beginning.
    Raise(GameEvent::Game::Story_Complete);
    EXPECT_THAT(Take(), ElementsAre("StoryMode_Begin", "StoryMode_Level_Completed"));
    // The empty name leaves only the parameters, with a space in front. The stub's single reroll
    // gives both Topic_Reroll=True and the number 1, and its index appears in neither field:
    // Level_Completed=3 equals completedTotal.
    EXPECT_EQ(Describe("", recorder->lastParams),
              fmt::format(" Level_Completed=3 Time Since Level Started={} Topic_Reroll=True Topic_Reroll_Number=1 "
                          "List ID=ID_F_001 Amount Answers Needed=8 Current Version=1.2.3 Country Code=US "
                          "Days_Played=0 PlayerRank=1 Single Player Level Completed Total=3 "
                          "Single Player Level Completed Today=0",
                          DateTime().ToString()));
}

TEST_F(AnalyticTrackingTest, AfterARebootEachEventIsReportedOnce) {
    Reboot();
    ExpectMenu();
    // The reboot brings a new manager, and the fixture's recorder belongs to the old one, so a new
    // recorder has to be added.
    auto fresh = std::make_shared<RecordingAnalytic>();
    Service<AnalyticManager>().AddAnalytic(fresh);
    Raise(GameEvent::UI::Help_Open);
    Raise(GameEvent::Button::GDPR_Agree);
    Service<UIManager>().Show<StandardConfirmDialog>(StandardConfirm{.message = "A"})->SetAnalyticName("RewardDialog");
    Wait(1s);

    // Each name appears once. A tracker left listening from before the reboot would report again,
    // either here or to the old recorder.
    EXPECT_THAT(fresh->Names(), ElementsAre("Support_Opened", "FTUE1_Agree", "screen"));
    EXPECT_THAT(recorder->calls, IsEmpty()) << "the manager from before the reboot hears nothing";
}

} // namespace
} // namespace plinkary
