/*
 * Checks when the rating prompt may appear and what each answer to it stores. The tests write the
 * saved record directly, then either ask the rule service or drive the dialogs by taps, and read
 * the same record back. The dialog is shown with a continuation that counts its runs, so a test
 * sees that the caller got control back as well as what was saved.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/device/Device.h"
#include "foundation/time/DateTimeUtil.h"
#include "matches/MatchServices.h"
#include "progression/rating/EnjoyDialog.h"
#include "progression/rating/RateMeData.h"
#include "support/game/BootedGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

class RatingPromptTest : public BootedGameTest {
protected:
    RateMeData& Data() { return Record<RateMeData>(); }
    bool CanShow() { return Service<IRatePrompt>().CanShowRateMe(); }
    // Backdates the last showing against the present clock, so that waits of days can be tested at
    // once.
    void Asked(std::int64_t secondsAgo) { Data().lastShowTime = DateTimeUtil::TimeSinceEpoch() - secondsAgo; }

    /// Shows the prompt as the game-over screen does, and tells whether its continuation has run.
    void Prompt() {
        Service<UIManager>().Show<EnjoyDialog>(Callback<>(&owner, [this] { ++continued; }));
        ExpectUi("Game.EnjoyDialog");
        Wait(0.5s);
    }

    Owner owner;
    // Goes up by one for each run of the continuation. A test that prompts more than once sets it
    // back to 0 before each prompt.
    int continued = 0;
};

TEST_F(RatingPromptTest, TheRuleWaitsForWinsAndForTime) {
    EXPECT_EQ(Data().lastGameVersion, Device::Get().appVersion);
    // Five wins are more than the rule asks for, so only the waiting time can cause the refusal.
    Data().gameWon = 5;
    EXPECT_FALSE(CanShow()) << "a first start waits a day";

    using enum RateMeData::State;
    struct Case {
        RateMeData::State state;
        int won;
        std::int64_t secondsAgo;
        bool shown;
    };
    constexpr std::int64_t day = 86400;
    // The rows pin the limits from both sides. Without a win even 30 days are not enough; with one
    // win 86399 seconds are refused and 86400 accepted. After Later the wait grows to 14 days. The
    // last three states refuse even with 9 wins and 99 days.
    for (const Case& c : std::vector<Case>{{NotRateYet, 0, 30 * day, false},
                                           {NotRateYet, 1, day - 1, false},
                                           {NotRateYet, 1, day, true},
                                           {Later, 1, 13 * day, false},
                                           {Later, 1, 14 * day, true},
                                           {HasRated, 9, 99 * day, false},
                                           {Dislike, 9, 99 * day, false},
                                           {NoRate, 9, 99 * day, false}}) {
        SCOPED_TRACE(EnumName(c.state) + " " + std::to_string(c.secondsAgo));
        Data().state = c.state;
        Data().gameWon = c.won;
        Asked(c.secondsAgo);
        EXPECT_EQ(CanShow(), c.shown);
    }
}

TEST_F(RatingPromptTest, ANewVersionAsksAgainAndKeepsTheWins) {
    Data().state = RateMeData::State::HasRated;
    Data().gameWon = 3;
    Data().lastGameVersion = "1.0.0";
    // Saved before the restart, so that the next boot finds a version other than the app's own.
    Data().Save();
    Relaunch();
    Boot();
    EXPECT_EQ(Data().state, RateMeData::State::NotRateYet);
    EXPECT_EQ(Data().gameWon, 3);
    // Three wins are enough and the state no longer blocks, so it is the waiting time that still
    // holds the prompt back.
    EXPECT_FALSE(CanShow());
}

TEST_F(RatingPromptTest, LovingItLeadsToTheStorePage) {
    std::vector<int> events;
    Service<GameEventManager>().Listen(
        {&owner, [&](int, const Param& data) { events.push_back(static_cast<int>(*data.As<RateMeInteraction>())); }},
        {GameEvent::UI::RateMe_Action});
    std::string opened;
    Device::Get().onUrlOpened.Connect(&owner, [&](const std::string& url) { opened = url; });
    Prompt();
    // The time is stamped when the dialog shows, not when it is answered. The second of slack
    // covers the half second waited in Prompt().
    EXPECT_GE(Data().lastShowTime, DateTimeUtil::TimeSinceEpoch() - 1);
    Shot("rating-enjoy");
    Tap("like");
    ExpectUi("Game.RateMeDialog");
    // The first answer only leads to the second dialog, so the caller must still be waiting here.
    EXPECT_EQ(continued, 0);
    Wait(0.5s);
    Shot("rating-rate");
    Tap("rate");
    ExpectNoUi("Game.RateMeDialog");
    EXPECT_EQ(Data().state, RateMeData::State::HasRated);
    // Comparing the whole list also shows that the tap on "like" raised no such event of its own.
    EXPECT_EQ(events, std::vector<int>{static_cast<int>(RateMeInteraction::Rate)});
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(opened, Table<RateMeConfig>().androidURL);
}

TEST_F(RatingPromptTest, EachOtherAnswerIsSavedAndTheCallerGoesOn) {
    using enum RateMeData::State;
    struct Case {
        // Played in order. "back" stands for the device's back button, the others are names of
        // buttons to tap.
        std::vector<std::string> taps;
        RateMeData::State state;
    };
    // Not liking it opens the support service last, which then has the screen.
    for (const Case& c : std::vector<Case>{{{"close"}, Later},
                                           {{"like", "later"}, Later},
                                           {{"like", "noThanks"}, NoRate},
                                           {{"back"}, NotRateYet},
                                           {{"like", "back"}, NotRateYet},
                                           {{"dislike"}, Dislike}}) {
        SCOPED_TRACE(c.taps.back());
        // The case before left its answer here. The rule needs no resetting, because Prompt()
        // shows the dialog without asking it.
        Data().state = NotRateYet;
        continued = 0;
        Prompt();
        for (const std::string& tap : c.taps) {
            if (tap == "back") {
                PressBack();
            } else {
                Tap(tap);
            }
            Wait(0.5s);
        }
        // The caller must go on even after "back", which leaves the state as it was.
        WaitFor("the prompt to end", [this] { return continued == 1; });
        EXPECT_EQ(Data().state, c.state);
    }
}

} // namespace
} // namespace plinkary
