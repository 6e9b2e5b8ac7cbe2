/*
 * Checks how the tutorial moves through its categories and power-ups, and who gets to see it. Each
 * created round takes the tutorial one step further, so the tests emit that event as often as they
 * need steps. Reboots between the steps show which part of the progress is stored in FTUEData. The
 * category list comes from the configuration and is narrowed to entries that exist and fit the
 * language.
 */
#include "round/tutorial/FTUESystem.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "round/match/MatchEvents.h"
#include "round/match/UserMatch.h"
#include "round/tutorial/FTUEConfig.h"
#include "round/tutorial/FTUEData.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

struct FTUESystemTest : BootedGameTest {
    FTUESystem& Tutorial() { return Service<FTUESystem>(); }
    static void CreateRound() { MatchEvents::Get().OnRoundCreated.Emit(); }

    // The table is changed first, because the event tells the tutorial that the configuration is
    // ready to be read.
    void Configure(std::vector<std::string> categories) {
        Table<FTUEConfig>().initalCategories = std::move(categories);
        Service<RemoteConfigOverrider>().OnOverrideDatabaseFinish.Emit();
    }
};

TEST_F(FTUESystemTest, MissingCategoriesAndLanguagesFallBackToEnglish) {
    Configure({"ID_FD_001", "ID_GONE", "ID_AN_001", "FR_FD_001", "FR_GONE", "FR_GONE_TOO"});
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    // The first French entry exists. The second does not, so the second existing English one,
    // ID_AN_001, takes its place. The third has no English counterpart left and is dropped.
    EXPECT_THAT(Tutorial().GetListFTUECategories(), ElementsAre("FR_FD_001", "ID_AN_001"));
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::Spanish;
    // There are no Spanish entries at all, so the whole English list is used, without ID_GONE.
    EXPECT_THAT(Tutorial().GetListFTUECategories(), ElementsAre("ID_FD_001", "ID_AN_001"));
}

TEST_F(FTUESystemTest, AfterTheLastCategoryOnlyThePlayersOwnRegisteredMatchesAreTutorials) {
    Configure({"ID_FD_001", "ID_AN_001"});
    const auto match = NewMatch();
    CreateRound();
    // The first round has used up the first of the two categories. While one is left, a match
    // counts as a tutorial without being registered.
    EXPECT_EQ(Tutorial().GetCurrentFTUECategoryId(), "ID_AN_001");
    EXPECT_TRUE(Tutorial().IsFTUEMatch(match.get()));

    CreateRound();
    EXPECT_EQ(Tutorial().GetCurrentFTUECategoryId(), "");
    EXPECT_FALSE(Tutorial().IsUnderFTUECategories());
    // Passing true still reports the tutorial as running just after the last category, while the
    // plain question already says no.
    EXPECT_TRUE(Tutorial().IsUnderFTUECategories(true));
    EXPECT_FALSE(Tutorial().IsFTUEMatch(match.get()));
    Tutorial().AddFTUEMatch(match->id);
    EXPECT_TRUE(Tutorial().IsFTUEMatch(match.get()));
    // Being registered is not enough: the match must also belong to the player.
    match->ownerId = "you";
    EXPECT_FALSE(Tutorial().IsFTUEMatch(match.get()));
}

TEST_F(FTUESystemTest, TheExtraAnswerWaitsUntilExtraTimeHasBeenExplained) {
    CreateRound();
    EXPECT_FALSE(Tutorial().CheckHasUnlockPowerup("extra_time"));
    EXPECT_TRUE(Tutorial().CheckHasUnlockPowerup("revive"));
    CreateRound();
    EXPECT_TRUE(Tutorial().CheckWillShowUnlockPowerupDialog(PowerUpType::TimeBonus));
    CreateRound();
    // Three rounds have been created, but the dialog for extra time has not been marked as shown,
    // which holds back the next power-up.
    EXPECT_FALSE(Tutorial().CheckHasUnlockPowerup("extra_answer"));

    Tutorial().SaveShowPowerupDialog(PowerUpType::TimeBonus);
    CreateRound();
    Reboot();
    EXPECT_FALSE(Tutorial().CheckWillShowUnlockPowerupDialog(PowerUpType::TimeBonus));
    // Marking the dialog as shown lets the next round unlock the second power-up. Both are read
    // after a reboot, so they were saved, and in the order of unlocking.
    EXPECT_THAT(Record<FTUEData>().powerUpUnlocked, ElementsAre("TimeBonus", "FreeAnswer"));
}

TEST_F(FTUESystemTest, OnlyAPlayerWhoHadMatchesBeforeItFirstRanSkipsIt) {
    Record<UserMatch>().matches.push_back(NewMatch());
    Record<UserMatch>().Save();
    Reboot();
    // The tutorial version was already stored at the first boot, so matches that appear later do
    // not end the tutorial.
    EXPECT_TRUE(Tutorial().IsUnderFTUECategories());

    // An empty version makes the next boot look like the first one. The match saved above then
    // marks the player as experienced.
    Record<FTUEData>().tutorialVersion.clear();
    Record<FTUEData>().Save();
    Reboot();
    EXPECT_FALSE(Tutorial().IsUnderFTUECategories());
}

} // namespace
} // namespace plinkary
