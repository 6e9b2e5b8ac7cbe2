/*
 * Checks when the popups for a new and for an ending tournament are due, from the player's rank
 * and from what the record remembers of earlier offers.
 */
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentPopupSystem.h"
#include "progression/tournament/TournamentSystem.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

/// On the second day of a running tournament.
class TournamentPopupTest : public BootedGameTest {
protected:
    UserTournamentModel& Memory() { return Record<UserTournamentModel>(); }

    bool Due(int rank) {
        Record<UserProfile>().profile->userExperience.currentRank = rank;
        // A new system on every call stands for a new run of the game, while the record carries
        // the memory over. The check has to come before the question.
        TournamentPopupSystem popup;
        popup.CheckShouldShowTournamentPopup();
        return popup.ShouldShowTournamentPopup();
    }
};

TEST_F(TournamentPopupTest, EachPopupIsOfferedInOneRunOnly) {
    const std::string active = Table<TournamentConfig>().GetCurrentActiveTournament()->id;
    Memory().ResetTourPopupData("an older one");
    // A rank too low also leaves the remembered id untouched, so the tournament still counts as
    // new at rank 5.
    EXPECT_FALSE(Due(4));
    EXPECT_EQ(Memory().CurrentActiveTournamentId, "an older one");

    EXPECT_TRUE(Due(5)) << "a new tournament";
    EXPECT_EQ(Memory().CurrentActiveTournamentId, active);
    EXPECT_TRUE(Due(5)) << "not shown in the last run";
    EXPECT_TRUE(Memory().HasShowNewTournamentPopup);
    EXPECT_FALSE(Due(5));

    Table<TournamentConfig>().tournamentPopupConfig.NewTournamentEndDate = 1;
    // The ending popup has a flag of its own and is due although the other is used up.
    EXPECT_TRUE(Due(6)) << "its end nears";
    EXPECT_TRUE(Memory().HasShowTournamentEndingPopup);
    EXPECT_FALSE(Due(6));
}

} // namespace
} // namespace plinkary
