/*
 * Takes players through login, linking, conflict, token lapse and deletion against a backend whose
 * operations can be refused, dropped or given a set answer. The fixture works in two stages:
 * SignIn gives the device a social identity through the sheet, and LoginFacebook or
 * AttachFacebookAccount then uses that identity at the backend. Both stages report into one shared
 * result, which Report clears and Outcome waits for. Reboots, restarts and fresh logins then show
 * what was really kept.
 */
#include "backend/accounts/AccountManagementSystem.h"
#include "backend/requests/AccountRequests.h"
#include "backend/social/FacebookLoginService.h"
#include "core/inventory/UserInventory.h"
#include "core/player/UserProfile.h"
#include "core/startup/Bootstrap.h"
#include "platform/backend/IBackendClient.h"
#include "platform/signin/IAppleSignIn.h"
#include "round/match/UserMatch.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

class AccountsTest : public OnlineGameTest {
protected:
    AccountManagementSystem& Accounts() { return Service<AccountManagementSystem>(); }
    std::string SessionPlayer() { return Service<IBackendClient>().GetStoredProfileId(); }

    /// A callback for the flow under test; `Outcome` waits for what it is told.
    Callback<bool> Report() {
        // Forgets the last result, so that the next Outcome waits for this callback and not for an
        // earlier one. Outcome itself clears nothing: called twice, it gives the same value at
        // once.
        _outcome.reset();
        return {&owner, [this](bool outcome) { _outcome = outcome; }};
    }
    bool Outcome() {
        WaitFor("an outcome", [&] { return _outcome.has_value(); });
        return *_outcome;
    }

    void FillInSheet(const char* passphrase = "open sesame") {
        Tap("signInName");
        Enter("Grace Brewster Hopper");
        Enter(passphrase);
    }

    // Returns void because ASSERT_TRUE may only stand in a function without a result.
    void SignIn() {
        Service<FacebookLoginService>().LogIn(Report());
        FillInSheet();
        ASSERT_TRUE(Outcome());
    }

    /// True for a new player.
    bool LogInSocially() {
        Boot();
        SignIn();
        // Report() runs while the lambda is being built and so clears the true that SignIn left
        // behind; otherwise Outcome would return that at once. The first bool is dropped and only
        // isNewUser is passed on.
        Accounts().LoginFacebook({&owner, [report = Report()](bool, bool isNewUser) { report(isNewUser); }});
        const bool isNewUser = Outcome();
        Wait(1s);
        return isNewUser;
    }

    /// Leaves a guest signed in to an identity that belongs to another player, whose id it gives.
    std::string PrepareConflict() {
        // First makes sure that the social player exists, then logs out and starts a guest with
        // 5000 extra coins. Those coins mark the local profile: in the conflict tests a balance
        // above 5000 means that the guest's inventory survived, one below it that the cloud's took
        // its place.
        LogInSocially();
        const std::string socialPlayer = Me().id;
        LogOut();
        guest = LogInAsGuest("Ada");
        Service<IInventory>().Add(ItemId::Coins, 5000);
        Service<IInventory>().Save();
        // Stops after the sheet, with nothing linked yet, so that Link is what runs into the
        // conflict.
        SignIn();
        return socialPlayer;
    }

    void Link() {
        Service<UIManager>().ShowLoading();
        Accounts().AttachFacebookAccount(Report());
    }

    int Coins() { return Service<IInventory>().GetItemQuantity(ItemId::Coins); }

    Owner owner;
    std::string guest;

private:
    std::optional<bool> _outcome;
};

TEST(FacebookLoginServiceTest, ShortensNamesAndEscapesIds) {
    // The first word stays whole, the second shrinks to its initial and a full stop, and further
    // words are dropped. Leading and doubled spaces make no empty words, and É counts as one
    // letter although it takes two bytes in UTF-8.
    const std::pair<const char*, const char*> names[] = {
        {"Blue", "Blue"}, {"Blue Sky Day", "Blue S."}, {" Blue  Sky", "Blue S."}, {"Zoé Émile", "Zoé É."}, {"", ""}};
    for (const auto& [name, shortened] : names) {
        EXPECT_EQ(FacebookLoginService::ShortenName(name), shortened);
    }
    // The slash and the question mark are escaped, so the id stays one path segment and cannot
    // start the query early.
    EXPECT_THAT(FacebookLoginService::GetFacebookAvatarUrl("a/b?c"),
                testing::EndsWith("/a%2Fb%3Fc/picture?type=large"));
}

TEST_F(AccountsTest, AGuestLoginFailsOnceWhenAnyOfItsUploadsDoes) {
    Boot();
    Saved<UserProfile>().LogginGuest("Ada", "");
    Faults().Refuse("account.updateName", 500, BackendReason::ServerFault);
    std::vector<bool> reports;
    Accounts().LoginAnonymous({&owner, [&] { reports.push_back(true); }}, {&owner, [&] { reports.push_back(false); }});
    // A fixed wait, not WaitFor: a second report needs time to arrive, or the check for exactly
    // one would prove little.
    Wait(2s);
    EXPECT_THAT(reports, testing::ElementsAre(false));
}

TEST_F(AccountsTest, ASocialPlayerFindsTheirProfileOnAnotherPhone) {
    EXPECT_TRUE(LogInSocially());
    EXPECT_EQ(Me().name, "Grace B.");
    const std::string player = Me().id;
    const int startingCoins = Coins();
    Accounts().AddFacebookLoginBonus({&owner, [report = Report()] { report(true); }});
    Tap("ok");
    Outcome();
    const int coins = Coins();
    EXPECT_GT(coins, startingCoins);
    EXPECT_FALSE(TestLog::Contains(Saved<UserFacebookProfile>().access_token));

    LogOut();
    EXPECT_FALSE(LogInSocially());
    EXPECT_EQ(Me().id, player);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(AccountsTest, TheSheetRefusesAWrongPassphraseAndGivingUpIsNoLogin) {
    LogInSocially();
    Service<FacebookLoginService>().LogIn(Report());
    FillInSheet("a guess");
    ExpectText("This name has another passphrase.");
    Wait(1s);
    ExpectNothingCut();
    Shot("sign-in");
    // Leaving the sheet has to report false; if it reported nothing, Outcome would wait in vain.
    PressBack();
    EXPECT_FALSE(Outcome());
    ExpectText("Login canceled");
}

TEST_F(AccountsTest, LinkingANewIdentityKeepsTheGuest) {
    guest = LogInAsGuest();
    SignIn();
    bool isNewIdentity = false;
    Accounts().AttachFacebookAccount(Report(), {}, {&owner, [&] { isNewIdentity = true; }});
    EXPECT_TRUE(Outcome());
    EXPECT_TRUE(isNewIdentity);

    LogOut();
    // The same identity now leads to the guest's id, which shows that the link is held by the
    // backend and not just on this device.
    LogInSocially();
    EXPECT_EQ(Me().id, guest);
}

TEST_F(AccountsTest, AFailedLinkLeavesTheGuestAsTheyWere) {
    guest = LogInAsGuest("Ada");
    for (const char* operation : {"account.authenticate", "account.attachIdentity"}) {
        SignIn();
        // Set after SignIn, so that the refusal is left for Link to meet.
        Faults().Refuse(operation, 500, BackendReason::ServerFault);
        Link();
        EXPECT_FALSE(Outcome()) << operation;
        Reboot();
        EXPECT_EQ(SessionPlayer(), guest);
        EXPECT_EQ(Me().authName, AuthName::Anonymous);
        EXPECT_EQ(Me().name, "Ada");
    }
    // In the first round the refused authentication ends the link before it gets to attaching;
    // only the second round reaches that operation, so 0 + 1 = 1.
    EXPECT_EQ(Faults().Count("account.attachIdentity"), 1);
}

TEST_F(AccountsTest, AFailedConflictCheckReturnsToTheGuest) {
    PrepareConflict();
    // The status says success but the body holds no data, so the check has to fail on the content
    // of the answer.
    Faults().Answer("singleton.read", 200, "{}");
    Link();
    EXPECT_FALSE(Outcome());
    Reboot();
    EXPECT_EQ(SessionPlayer(), guest);
    EXPECT_GT(Coins(), 5000);
}

TEST_F(AccountsTest, AccountConflictKeepsTheCloudProfile) {
    const std::string socialPlayer = PrepareConflict();
    // Cleared so that the last check of this test sees only what the conflict's own restart does
    // to the flag.
    Bootstrap::SetIsReboot(false);
    // Refused on purpose: the switch to the cloud profile has to go through all the same.
    Faults().Refuse("push.deregisterAll", 500, BackendReason::ServerFault);
    Link();
    ExpectText("Account Conflict");
    Tap("accept");
    ExpectRestart();

    EXPECT_EQ(Me().id, socialPlayer);
    EXPECT_EQ(SessionPlayer(), socialPlayer);
    EXPECT_LT(Coins(), 5000);
    EXPECT_FALSE(Bootstrap::IsReboot());
}

TEST_F(AccountsTest, AccountConflictKeepsTheLocalProfileUnderTheOtherId) {
    const std::string socialPlayer = PrepareConflict();
    const auto rival = std::make_shared<Profile>(Profile{.id = "rival"});
    const MatchPtr resigned = MatchData::CreateGameAndInitializeRound("any", {std::make_shared<Profile>(Me()), rival});
    // Together with the player list this puts the guest's id in several places of the match. After
    // the restart the owner, the resigner and the player must carry socialPlayer, while the rival
    // stays as is; an id left behind would make the match look like someone else's.
    resigned->ownerId = resigned->resign = guest;
    resigned->UpdatePlayerTopicPool(guest, {});
    Saved<UserMatch>().matches.push_back(resigned);
    // The choice must hold even when its upload fails.
    Faults().Refuse("singleton.update", 500, BackendReason::ServerFault);
    Link();
    ExpectText("Account Conflict");
    // Rejecting turns down the cloud profile: the local one stays, but goes on under the social
    // player's id.
    Tap("reject");
    ExpectRestart();

    EXPECT_EQ(Me().id, socialPlayer);
    const MatchPtr match = Saved<UserMatch>().FindMatch(resigned->id);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->ownerId, socialPlayer);
    EXPECT_EQ(match->resign, socialPlayer);
    EXPECT_TRUE(match->IsContainPlayerInfo(socialPlayer));
    EXPECT_TRUE(match->LastRound()->FindPlayer(socialPlayer));
    EXPECT_EQ(match->GetOpponentPlayer()->id, "rival");

    // After a logout the coins have to come back from the backend, so a balance above 5000 shows
    // that the refused upload was made up for later.
    LogOut();
    LogInSocially();
    EXPECT_GT(Coins(), 5000);
}

TEST_F(AccountsTest, StartUpRefreshesALapsedSocialTokenOrElseLogsOut) {
    LogInSocially();
    const std::string player = Me().id;
    Relaunch(TimeSpan::FromDays(90));
    Boot();
    EXPECT_EQ(Faults().Count("signIn.refresh"), 1);
    EXPECT_EQ(SessionPlayer(), player);

    Relaunch(TimeSpan::FromDays(90));
    // This time the refresh itself is refused, so start-up ends in a dialog and a restart without
    // a login, where the first lapse passed with one refresh and the same player.
    Faults().Refuse("signIn.refresh", 403, BackendReason::BadSocialToken);
    Tap("ok");
    ExpectRestart();
    EXPECT_FALSE(Saved<UserProfile>().Logged());
}

TEST_F(AccountsTest, StartUpAsksForAppleSignInAgainWhenItsTokenHasLapsed) {
    Boot();
    // Report() is called once here, before the sheet is filled in, and its callback is handed on
    // to LoginApple. Outcome therefore waits for the backend login and not for the sheet. The user
    // id and token are saved before LoginApple is called.
    const auto logIn = [this, report = Report()](const AppleSignInResult& result) {
        Saved<UserAppleProfile>().userId = result.userId;
        Saved<UserAppleProfile>().idToken = result.idToken;
        Saved<UserAppleProfile>().Save();
        Saved<UserProfile>().LoginApple(result.displayName, "");
        Accounts().LoginApple({&owner, [report] { report(true); }});
    };
    Service<IAppleSignIn>().LogIn({&owner, logIn});
    FillInSheet();
    Outcome();
    const std::string player = Me().id;

    Relaunch(TimeSpan::FromDays(90));
    ExpectText("Apple sign-in");
    // The sheet comes up during start-up, so it has to be filled in before Boot can finish; the
    // same name and passphrase lead back to the same player.
    FillInSheet();
    Boot();
    EXPECT_TRUE(Service<IBackendClient>().IsAuthenticated());
    EXPECT_EQ(SessionPlayer(), player);
}

TEST_F(AccountsTest, DeletingWipesTheDeviceOnlyOnceTheBackendHasAgreed) {
    LogInSocially();
    // The request is lost without an answer, so the device cannot know that the account is gone
    // and has to keep its login.
    Faults().Drop("account.delete");
    Service<BrainCloudSystem>().Request(std::make_shared<DeleteAccount>());
    Wait(2s);
    EXPECT_TRUE(Saved<UserProfile>().Logged());
    EXPECT_TRUE(TestLog::Contains("DeleteAccount Failure"));

    Service<BrainCloudSystem>().Request(std::make_shared<DeleteAccount>());
    ExpectRestart();
    EXPECT_FALSE(Saved<UserProfile>().Logged());
    EXPECT_EQ(Faults().Count("signIn.revoke"), 1);
    // The same name and passphrase now make a new player, which shows that the old account was
    // really deleted.
    EXPECT_TRUE(LogInSocially());
}

} // namespace
} // namespace plinkary
