/*
 * Checks which news items are offered, how their tournament placeholders are filled in, and how
 * the news screen behaves on sign-up and later starts. Offered() swaps the list in the live
 * configuration and asks the service for its selection, so the rules can be tested without the
 * screen. The screen tests go through SignUp(), which ends with the news open, and step through it
 * by taps. Storage matters only to the once-per-version test, which edits the saved profile
 * between two reboots.
 */
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/player/UserProfile.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "foundation/time/DateTimeUtil.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/updates/UpdatePopupSystem.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

/// A new player, who has seen no news yet, with the configured news replaced by samples.
class UpdatePopupTest : public OnlineGameTest {
protected:
    // Set in the constructor, so that it holds before SetUp boots the game.
    UpdatePopupTest() { hasSeenNews = false; }

    void SetUp() override { Boot(); }

    /// As a new guest, up to the news, which stands in the menu's way.
    void SignUp() {
        Tap("loginGuest");
        Tap("guestName");
        Enter("Ada");
        ExpectUi("Game.UpdatePopupScreen");
        Wait(0.5s);
    }

    UpdatePopupSystem& News() { return Service<UpdatePopupSystem>(); }
    // A reference to the live table, so a change made through it lasts for the rest of the test.
    UpdatePopupConfig& Config() { return *Service<PVGameDatabase>().Get<UpdatePopupConfig>(); }

    // Returns the ids in the order in which the service offers them. The items come in by value
    // and are moved into the table, so a caller's own list stays intact for later comparison.
    std::vector<std::string> Offered(std::vector<UpdatePopupModel> items) {
        Config().UpdatePopups = std::move(items);
        News().GetAllAvailableUpdatePopup();
        std::vector<std::string> ids;
        for (const UpdatePopupModel& item : News().AvailableUpdatePopups) {
            ids.push_back(item.Id);
        }
        return ids;
    }

    // Puts every start far in the future, so by the clock none has begun yet. It changes the live
    // table, so it has to come after any check that needs a running tournament.
    static void EndAllTournaments(TournamentConfig& tournaments) {
        for (Tournament& tournament : tournaments.items) {
            tournament.time.announcementStartTime = "2099-01-01T00:00:00+00";
        }
    }
};

TEST_F(UpdatePopupTest, TournamentNewsHoldsBackWhatFollowsWhileNoTournamentRuns) {
    const std::vector<UpdatePopupModel> items{
        {"A", "a"}, {"tour_B", "[current_tour] [start_date]-[end_date]"}, {"C", "c"}};
    // While a tournament runs, all three are offered in the order of the table.
    EXPECT_EQ(Offered(items), (std::vector<std::string>{"A", "tour_B", "C"}));
    const Tournament& active = *Service<PVGameDatabase>().Get<TournamentConfig>()->GetCurrentActiveTournament();
    EXPECT_EQ(News().AvailableUpdatePopups[1].Description,
              Service<LocalizationSystem>().GetString(active.name) + " " +
                  DateTimeEx::FormatTime(active.time.GetActualStartTime()) + "-" +
                  DateTimeEx::FormatTime(active.time.GetActualEndTime()));
    EXPECT_EQ(Config().UpdatePopups[1].Description, items[1].Description) << "the table is never changed";

    EndAllTournaments(*Service<PVGameDatabase>().Get<TournamentConfig>());
    // C has nothing to do with tournaments, yet it goes as well: the list is cut at the first
    // tournament item, not filtered.
    EXPECT_EQ(Offered(items), std::vector<std::string>{"A"});
}

TEST_F(UpdatePopupTest, TournamentDatesAreWrittenInThePlayersLanguage) {
    const Tournament& active = *Service<PVGameDatabase>().Get<TournamentConfig>()->GetCurrentActiveTournament();
    const std::vector<UpdatePopupModel> items{{"tour_A", "[current_tour]|[start_date]|[end_date]"}};
    // Set before the list is built, because the dates are written into the descriptions at that
    // point.
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    Offered(items);
    const std::string text = News().AvailableUpdatePopups.at(0).Description;
    const TimeSystem& time = Service<TimeSystem>();
    // Comparing from the first bar onwards leaves out the tournament's name, so the test rests on
    // the dates alone.
    EXPECT_EQ(text.substr(text.find('|')), "|" + time.FormatLocalizedDate(active.time.GetActualStartTime()) + "|" +
                                               time.FormatLocalizedDate(active.time.GetActualEndTime()));

    struct Case {
        SystemLanguage language;
        DateTime date;
        std::string text;
    };
    // English gives each day its ending, as in 1st, 21st and 29th. French does so for the first of
    // the month only, so 21 and 31 stay plain, and Spanish puts "de" before the month. The year is
    // never written, although the samples span two.
    for (const auto& [language, date, text] : {
             Case{SystemLanguage::English, DateTime(2026, 12, 29), "Dec 29th"},
             Case{SystemLanguage::English, DateTime(2027, 1, 1), "Jan 1st"},
             Case{SystemLanguage::French, DateTime(2026, 12, 29), "29 décembre"},
             Case{SystemLanguage::French, DateTime(2027, 1, 1), "1er janvier"},
             Case{SystemLanguage::French, DateTime(2027, 1, 2), "2 janvier"},
             Case{SystemLanguage::French, DateTime(2027, 1, 21), "21 janvier"},
             Case{SystemLanguage::French, DateTime(2027, 1, 23), "23 janvier"},
             Case{SystemLanguage::French, DateTime(2027, 1, 31), "31 janvier"},
             Case{SystemLanguage::English, DateTime(2027, 1, 21), "Jan 21st"},
             Case{SystemLanguage::Spanish, DateTime(2026, 12, 29), "29 de diciembre"},
             Case{SystemLanguage::Spanish, DateTime(2027, 8, 3), "3 de agosto"},
         }) {
        // The time service was fetched before the loop, so it has to follow the language at each
        // call.
        Service<LocalizationSystem>().currentLanguage = language;
        EXPECT_EQ(time.FormatLocalizedDate(date), text);
    }
    EXPECT_FALSE(TestLog::Contains("TODO here")) << "a date in the news is no error";
}

TEST_F(UpdatePopupTest, TheNewsIsShownOncePerVersion) {
    SignUp();
    Shot("news");
    Tap("rightIndicator");
    Wait(0.5s);
    // Going back is possible only from the second page on, so this relies on at least two items
    // being offered.
    EXPECT_TRUE(CanTap("leftIndicator"));
    Shot("news-page-2");
    Tap("okay");
    ExpectMenu();

    Reboot();
    // Leaves time for the screen to appear, since checking for its absence straight after the
    // start would prove little.
    Wait(2s);
    EXPECT_FALSE(SeesUi("Game.UpdatePopupScreen"));

    Saved<UserUpdatePopupProfile>().LastCheckVersion = "1.2.2";
    // The reboot reads the profile from storage, so the older version has to be saved first.
    Saved<UserUpdatePopupProfile>().Save();
    Reboot();
    ExpectUi("Game.UpdatePopupScreen");
    Wait(0.5s);
    // The back button has to dismiss the news just as the okay button does, and leave nothing on
    // offer.
    PressBack();
    ExpectMenu();
    EXPECT_TRUE(News().AvailableUpdatePopups.empty());
}

TEST_F(UpdatePopupTest, TheArrowsStopAtEitherEnd) {
    // Style and items are set before signing up, because the screen is already open when SignUp()
    // returns.
    Config().ShouldUseCorouselStyle = true;
    // Three is the fewest that gives a middle page, where both arrows must work.
    Offered({{"A", "first"}, {"B", "second"}, {"C", "third"}});
    SignUp();
    EXPECT_FALSE(CanTap("leftIndicator"));
    Tap("rightIndicator");
    Wait(0.5s);
    EXPECT_TRUE(CanTap("leftIndicator"));
    EXPECT_TRUE(CanTap("rightIndicator"));
    Tap("rightIndicator");
    Wait(0.5s);
    EXPECT_FALSE(CanTap("rightIndicator"));
    ExpectText("third");
}

} // namespace
} // namespace plinkary
