#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/player/UserProfile.h"
#include "engine/device/Device.h"
#include "foundation/time/DateTimeUtil.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/updates/UpdatePopupSystem.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

/// A new player, who has seen no news yet, with the configured news replaced by samples.
class UpdatePopupTest : public OnlineGameTest {
protected:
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
    UpdatePopupConfig& Config() { return *Service<PVGameDatabase>().Get<UpdatePopupConfig>(); }

    std::vector<std::string> Offered(std::vector<UpdatePopupModel> items) {
        Config().UpdatePopups = std::move(items);
        News().GetAllAvailableUpdatePopup();
        std::vector<std::string> ids;
        for (const UpdatePopupModel& item : News().AvailableUpdatePopups) {
            ids.push_back(item.Id);
        }
        return ids;
    }

    static void EndAllTournaments(TournamentConfig& tournaments) {
        for (Tournament& tournament : tournaments.items) {
            tournament.time.announcementStartTime = "2099-01-01T00:00:00+00";
        }
    }
};

TEST_F(UpdatePopupTest, TournamentNewsHoldsBackWhatFollowsWhileNoTournamentRuns) {
    const std::vector<UpdatePopupModel> items{
        {"A", "a"}, {"tour_B", "[current_tour] [start_date]-[end_date]"}, {"C", "c"}};
    EXPECT_EQ(Offered(items), (std::vector<std::string>{"A", "tour_B", "C"}));
    const Tournament& active = *Service<PVGameDatabase>().Get<TournamentConfig>()->GetCurrentActiveTournament();
    EXPECT_EQ(News().AvailableUpdatePopups[1].Description,
              Service<LocalizationSystem>().GetString(active.name) + " " +
                  DateTimeEx::FormatTime(active.time.GetActualStartTime()) + "-" +
                  DateTimeEx::FormatTime(active.time.GetActualEndTime()));
    EXPECT_EQ(Config().UpdatePopups[1].Description, items[1].Description) << "the table is never changed";

    EndAllTournaments(*Service<PVGameDatabase>().Get<TournamentConfig>());
    EXPECT_EQ(Offered(items), std::vector<std::string>{"A"});
}

TEST_F(UpdatePopupTest, TournamentDatesAreWrittenInThePlayersLanguage) {
    const Tournament& active = *Service<PVGameDatabase>().Get<TournamentConfig>()->GetCurrentActiveTournament();
    const DateTime start = active.time.GetActualStartTime();
    const DateTime end = active.time.GetActualEndTime();
    const std::vector<UpdatePopupModel> items{{"tour_A", "[current_tour]|[start_date]|[end_date]"}};
    const auto dates = [&] {
        const std::string text = News().AvailableUpdatePopups.at(0).Description;
        return text.substr(text.find('|'));
    };
    const auto day = [](DateTime time) { return std::to_string(time.Day()); };

    Offered(items);
    EXPECT_EQ(dates(), "|" + DateTimeEx::FormatTime(start) + "|" + DateTimeEx::FormatTime(end));

    struct Case {
        SystemLanguage language;
        std::vector<std::string> months;
        std::string between;
    };
    for (const Case& shown : {Case{SystemLanguage::French,
                                   {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
                                    "septembre", "octobre", "novembre", "décembre"},
                                   " "},
                              Case{SystemLanguage::Spanish,
                                   {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
                                    "septiembre", "octubre", "noviembre", "diciembre"},
                                   " de "}}) {
        Service<LocalizationSystem>().currentLanguage = shown.language;
        Offered(items);
        const auto month = [&](DateTime time) { return shown.months.at(static_cast<std::size_t>(time.Month() - 1)); };
        EXPECT_EQ(dates(),
                  "|" + day(start) + shown.between + month(start) + "|" + day(end) + shown.between + month(end));
    }
}

TEST_F(UpdatePopupTest, TheNewsIsShownOncePerVersion) {
    SignUp();
    Shot("news");
    Tap("rightIndicator");
    Wait(0.5s);
    EXPECT_TRUE(CanTap("leftIndicator"));
    Shot("news-page-2");
    Tap("okay");
    ExpectMenu();

    Reboot();
    Wait(2s);
    EXPECT_FALSE(SeesUi("Game.UpdatePopupScreen"));

    Saved<UserUpdatePopupProfile>().LastCheckVersion = "1.2.2";
    Saved<UserUpdatePopupProfile>().Save();
    Reboot();
    ExpectUi("Game.UpdatePopupScreen");
    Wait(0.5s);
    PressBack();
    ExpectMenu();
    EXPECT_TRUE(News().AvailableUpdatePopups.empty());
}

TEST_F(UpdatePopupTest, TheArrowsStopAtEitherEnd) {
    Config().ShouldUseCorouselStyle = true;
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
