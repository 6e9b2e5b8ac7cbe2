/*
 * Goes through the settings screen as a guest: switches, name, language, purchases, links to other
 * pages, account linking, logout and deletion, and the testers' cells. Some changes count at once
 * and others only on leaving the screen, so the tests read the saved data or the backend's call
 * counts before or after Leave, as the case needs. Where a change has to last or restarts the
 * game, they relaunch or expect the restart and look again, asking for the services anew.
 */
#include "backend/players/LocalCache.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/debug/DebugMode.h"
#include "core/inventory/IInventory.h"
#include "core/player/AccountRecords.h"
#include "core/player/Profile.h"
#include "core/player/UserProfile.h"
#include "core/player/UserSetting.h"
#include "engine/device/Device.h"
#include "matches/manager/MatchManager.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "progression/tournament/UserTournamentModel.h"
#include "round/categories/CategoryDB.h"
#include "round/match/UserMatch.h"
#include "support/FullDisk.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

class SettingsTest : public OnlineGameTest {
protected:
    void SetUp() override { StartAsGuest(); }
    /// Each launch has a device of its own.
    void PrepareDevice() override {
        // Connecting here renews the listener with each launch, while opened belongs to the test
        // and so keeps collecting across a relaunch.
        Device::Get().onUrlOpened.Connect(&owner, [this](const std::string& url) { opened.push_back(url); });
    }

    void OpenSettings() {
        Tap("openSettings");
        ExpectUi("Game.SettingScreen");
        Wait(1s);
    }

    void Leave() {
        // The wait lets dialogs and animations from the last tap finish, so that the back key
        // meets the settings screen.
        Wait(1s);
        PressBack();
        ExpectNoUi("Game.SettingScreen");
    }

    void SignIn() {
        Tap("loginCell");
        Tap("signInName");
        Enter("Grace Hopper");
        // No tap comes between the two entries: after the name, the input is already in the next
        // field.
        Enter("open sesame");
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }
    SystemLanguage Language() { return Service<LocalizationSystem>().currentLanguage; }

    Owner owner;
    std::vector<std::string> opened;
};

TEST_F(SettingsTest, SoundAndMusicAreSavedAtOnceAndSayWhetherTheyAreOn) {
    OpenSettings();
    Shot("settings");
    ExpectNothingCut();
    EXPECT_EQ(TextOf("musicCell"), "Music On");
    Tap("musicCell");
    Tap("soundEffectCell");
    EXPECT_EQ(TextOf("musicCell"), "Music Off");
    // Read while the screen is still open, which shows that the switch itself saves and not the
    // leaving.
    EXPECT_FALSE(Saved<UserSetting>().musicEnabled);
    EXPECT_FALSE(Saved<UserSetting>().soundEnabled);
    Tap("musicCell");
    EXPECT_TRUE(Saved<UserSetting>().musicEnabled);
    Leave();
}

TEST_F(SettingsTest, ANotificationSwitchFlippedBackSendsNothingAndOneFlipIsSentOnLeaving) {
    // Comparing with this count keeps out calls made before the test; the two flips must add none,
    // and the single one adds one after the screen is left.
    const int sent = Faults().Count("push.deregisterAll");
    OpenSettings();
    Tap("toggle#2");
    Tap("toggle#2");
    Leave();
    Wait(1s);
    EXPECT_EQ(Faults().Count("push.deregisterAll"), sent);

    OpenSettings();
    Tap("toggle#2");
    EXPECT_EQ(TextOf("notificationCell"), "Notifications Off");
    Leave();
    Wait(1s);
    EXPECT_EQ(Faults().Count("push.deregisterAll"), sent + 1);
}

TEST_F(SettingsTest, AnOffensiveNameIsRefusedAndASuggestionIsOnlyThanked) {
    const int sent = Faults().Count("account.updateName");
    OpenSettings();
    Tap("changeNameCell");
    Tap("input");
    Enter("shit");
    ExpectText("That name isn't allowed.");
    Tap("reject");
    Wait(1s);
    EXPECT_EQ(Me().name, "Ada");
    EXPECT_EQ(Faults().Count("account.updateName"), sent);

    Tap("suggestCell");
    Tap("input");
    Enter("Famous bridges");
    ExpectText("Thank you for your suggestion!");
}

TEST_F(SettingsTest, ANewNameShowsInTheMenusHeadAtOnce) {
    OpenSettings();
    Tap("changeNameCell");
    Tap("input");
    // Backspace takes the last letter of Ada, and y turns the remaining Ad into Ady.
    GetDriver().Press(DriverKey::Backspace);
    Enter("y");
    Wait(1s);
    EXPECT_EQ(Me().name, "Ady");
    Leave();
    EXPECT_EQ(TextOf("myName"), "Ady");
}

TEST_F(SettingsTest, ALanguageTriedAndPutBackChangesNothing) {
    const int published = Faults().Count("account.updateAttributes");
    OpenSettings();
    // One step left of English is French and two is Spanish; two steps right lead back to English,
    // so on leaving there is no difference to publish.
    Tap("languageLeft");
    Tap("languageLeft");
    Wait(1s);
    EXPECT_EQ(TextOf("currentText"), "Spanish");
    EXPECT_EQ(Language(), SystemLanguage::Spanish);
    Tap("languageRight");
    Wait(0.2s);
    Tap("languageRight");
    Wait(1s);
    EXPECT_EQ(TextOf("currentText"), "English");
    Leave();
    Wait(1s);
    ExpectNoText("New Language Settings");
    EXPECT_EQ(Faults().Count("account.updateAttributes"), published);
}

TEST_F(SettingsTest, FrenchRestartsTheGameInFrenchWithoutTheTournamentMatches) {
    Profile bot;
    bot.id = bot.name = "bot";
    Service<MatchManager>().CreateTournamentMatch(bot, "");
    Service<GameData>().GetProfileData<UserTournamentModel>()->AvailableTournamentModels = {
        TournamentModel::Create("weekly", 0, 3)};
    EXPECT_TRUE(CanTap("tabStory"));
    OpenSettings();
    Tap("languageLeft");
    ExpectText("Réglages");
    Leave();
    ExpectText("New Language Settings");
    // Checked before OK is tapped: the matches and the progress go when the screen is left, not
    // with the restart.
    EXPECT_TRUE(Saved<UserMatch>().matches.empty());
    EXPECT_TRUE(Saved<UserTournamentModel>().AvailableTournamentModels.empty()) << "the tournament progress goes too";
    Tap("OK");
    ExpectRestart();
    ExpectMenu();
    EXPECT_EQ(Language(), SystemLanguage::French);
    ExpectText("Jouer");
    // On an English phone too, the topics take the chosen language.
    std::vector<std::string> french;
    for (const TopicPtr& topic : Service<PVGameDatabase>().Get<CategoryDB>()->topics) {
        french.push_back(topic->name->fr);
    }
    // Without a topic on screen the loop below would check nothing and pass.
    EXPECT_FALSE(TextsOf("topicName").empty());
    for (const std::string& shown : TextsOf("topicName")) {
        EXPECT_THAT(french, testing::Contains(shown));
    }
    EXPECT_FALSE(CanTap("tabStory")) << "the story's levels are English categories";
    // The services of before the restart are gone.
    const MatchPtr match = Service<MatchManager>().CreateMatchWithMineTopic(bot);
    EXPECT_THAT(match->LastRound()->categoryId, testing::StartsWith("FR_"));
}

TEST_F(SettingsTest, ARestoreOutcomeIsToldWhileTheScreenIsThere) {
    OpenSettings();
    EXPECT_FALSE(CanTap("restorePurchaseCell")) << "purchases come back by themselves";
    // With no cell to tap, the outcome is reported straight through the service, once for each
    // result.
    Service<PurchaseManager>().OnRestored(true);
    ExpectText("Restore Purchase!\nSuccessful!");
    Tap("OK");
    Service<PurchaseManager>().OnRestored(false);
    ExpectText("Restore Purchase!\nFailed!");
}

TEST_F(SettingsTest, TryingTheOtherAppPaysOnceAndEveryTapOpensItsPage) {
    OpenSettings();
    Tap("followUsCell");
    ExpectUi("Game.FollowUsScreen");
    Wait(1s);
    Shot("follow-us");
    EXPECT_TRUE(Sees("100")) << "the reward that the first tap pays";
    const int before = Coins();
    Tap("tryoutHFoldCell");
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(Coins(), before + 100);
    ExpectText("Thanks for trying Harbor Fold.");
    Tap("claim");
    ExpectNoUi("Game.RewardDialog");
    EXPECT_FALSE(Sees("100"));

    // The relaunch shows that the paid reward is remembered in the save and not just by the open
    // screen.
    Relaunch();
    ExpectMenu();
    OpenSettings();
    Tap("followUsCell");
    Wait(1s);
    Tap("tryoutHFoldCell");
    Tap("twitterCell");
    Wait(1s);
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    EXPECT_EQ(Coins(), before + 100);
    // The first page opening comes from before the relaunch and the second from after it, so the
    // later tap still opens the page although it pays nothing.
    EXPECT_THAT(opened,
                testing::ElementsAre("https://plinkary.example/harbor-fold", "https://plinkary.example/harbor-fold",
                                     "https://plinkary.example/follow/twitter"));
    PressBack();
    ExpectNoUi("Game.FollowUsScreen");
}

TEST_F(SettingsTest, DeletingTheAccountEndsAtTheLoginScreen) {
    OpenSettings();
    Tap("deleteAcountCell");
    // The cancelled attempt comes first, so the single delete call counted at the end proves that
    // it sent nothing.
    Tap("Cancel");
    Wait(1s);
    Tap("deleteAcountCell");
    Tap("Delete my data");
    Tap("Delete for good");
    ExpectRestart();
    ExpectText("Play as guest");
    EXPECT_EQ(Faults().Count("account.delete"), 1);
}

TEST_F(SettingsTest, ALinkedAccountGetsOneBonusAndOneRestartAndLogsOutToTheLoginScreen) {
    const int before = Coins();
    OpenSettings();
    SignIn();
    ExpectText("OK");
    EXPECT_EQ(Me().authName, AuthName::Facebook);
    Tap("OK");
    ExpectRestart();
    ExpectMenu();
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity(DefaultAvatar::FacebookImage), 1);

    OpenSettings();
    EXPECT_FALSE(CanTap("loginCell"));
    // The first logout fails on the refused update and must leave the screen usable with the cover
    // gone, so that the second tap can reach the cell and succeed.
    Faults().Refuse("singleton.update", 500, 1);
    Tap("logoutCell");
    WaitFor("the cover to go", [this] { return !Service<UIManager>().LoadingShowing(); });
    Wait(1s);
    Tap("logoutCell");
    ExpectRestart();
    ExpectText("Play as guest");
}

TEST_F(SettingsTest, ALinkOnAFullDiskRestartsWithoutWaitingAndItsBonusIsPaidOnceThereIsRoom) {
    const int before = Coins();
    OpenSettings();
    {
        // The disk stays full until this object goes at the end of the block, so everything inside
        // runs without room and the bonus is looked for only after it.
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        SignIn();
        ExpectFullPhoneNotice();
        ExpectMenu();
        EXPECT_EQ(Me().authName, AuthName::Facebook);
        EXPECT_EQ(Coins(), before);
    }
    WaitFor("the bonus", [&] { return Coins() > before; });
    const int paid = Coins();
    Relaunch();
    ExpectMenu();
    // The same balance after a relaunch shows that the held bonus is not paid a second time.
    EXPECT_EQ(Coins(), paid);
}

TEST_F(SettingsTest, AFailedLinkPaysNothingAndKeepsTheGuest) {
    const int before = Coins();
    const std::string id = Me().id;
    // Attaching the identity to the account is refused once; the game restarts all the same, so
    // the checks below read the player as loaded afresh.
    Faults().Refuse("account.attachIdentity", 500, 1);
    OpenSettings();
    SignIn();
    ExpectRestart();
    ExpectMenu();
    EXPECT_EQ(Me().authName, AuthName::Anonymous);
    EXPECT_EQ(Me().id, id);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity(DefaultAvatar::FacebookImage), 0);
    EXPECT_TRUE(Saved<UserFacebookProfile>().user_id.empty());
}

TEST_F(SettingsTest, TheTestersCellsShowOnlyWhenTheToolsAreOffered) {
    OpenSettings();
    EXPECT_FALSE(Sees("Random opponents are bots"));
    Leave();

    DebugMode::SetToolsOffered(true);
    OpenSettings();
    Tap("botModeCell");
    EXPECT_TRUE(DebugMode::BotEnable());
    Tap("gameModeValuesCell");
    ExpectUi("Game.ChangeValueDebugDialog");
    Shot("settings-testers-values");
}

TEST_F(SettingsTest, TheTestersSwitchOfBonusModesIsSavedAndAConsentResetAsksAgainAtTheNextStart) {
    DebugMode::SetToolsOffered(true);
    OpenSettings();
    const bool before = Saved<UserMatch>().enableModeSelect;
    Tap("debugModeSelectCell");
    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Saved<UserMatch>().enableModeSelect, !before);

    // Set again after the relaunch, so that the testers' cells are there whether or not the first
    // setting outlived it.
    DebugMode::SetToolsOffered(true);
    OpenSettings();
    Tap("resetConsentCell");
    Shot("settings-consent-reset");
    // The frames give the reset time to be carried out before the game ends.
    RunFrames(3);
    Relaunch();
    ExpectUi("Game.GDPRScreen");
}

TEST_F(SettingsTest, TheTestersSwitchOfTheLocalCacheIsSaved) {
    DebugMode::SetToolsOffered(true);
    OpenSettings();
    Tap("debugLocalCache");
    Relaunch();
    ExpectMenu();
    EXPECT_TRUE(Saved<LocalCache>().ignoreLocalCache);
}

TEST_F(SettingsTest, TheTestersSwitchOfBonusModesReachesTheOpenMatchesOnly) {
    const auto opponent = std::make_shared<Profile>();
    opponent->id = "you";
    const auto open = MatchData::CreateGameAndInitializeRound("ID_FD_001", {Saved<UserProfile>().profile, opponent});
    const auto over = MatchData::CreateGameAndInitializeRound("ID_FD_001", {Saved<UserProfile>().profile, opponent});
    // A leaver makes this match a finished one; nothing else sets it apart from the open match.
    over->leaver = opponent->id;
    Saved<UserMatch>().matches = {open, over};
    const bool before = Saved<UserMatch>().enableModeSelect;
    open->enableModeSelect = over->enableModeSelect = before;

    DebugMode::SetToolsOffered(true);
    OpenSettings();
    Tap("debugModeSelectCell");
    EXPECT_EQ(open->enableModeSelect, !before);
    EXPECT_EQ(over->enableModeSelect, before) << "a finished match keeps what it was played with";
}

} // namespace
} // namespace plinkary
