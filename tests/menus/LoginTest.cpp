/*
 * Goes through the login screen as a player would, as a guest, with a social account and with
 * Apple, and checks which account results and whether it lasts. Tests set the platform before
 * Boot, drive the screen by taps and typed text, and then compare the profile or the coins across
 * a relaunch, restart or logout.
 */
#include "core/inventory/IInventory.h"
#include "core/player/AccountRecords.h"
#include "core/player/Profile.h"
#include "engine/device/Device.h"
#include "server/FaultInjector.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

class LoginTest : public OnlineGameTest {
protected:
    // Reads `platform` while the device is being prepared, so a test must change it before Boot.
    void PrepareDevice() override { Device::Get().platform = platform; }

    void SignIn(std::string_view button) {
        Tap(button);
        Tap("signInName");
        // Only the name field is tapped; the second text goes in without a tap of its own.
        Enter("Grace Hopper");
        Enter("open sesame");
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    Platform platform = Platform::Android;
};

TEST_F(LoginTest, AGuestReachesTheMenuAndIsKnownAtTheNextStart) {
    Boot();
    ExpectText("Play as guest");
    Wait(1s);
    Shot("login");
    EXPECT_FALSE(Sees("Apple"));

    // The accented letter and the apostrophe must come through unchanged.
    StartAsGuest("Zoë O'Neil");
    EXPECT_EQ(TextOf("myName"), "Zoë O'Neil");
    const std::string id = Me().id;

    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Me().id, id);
}

TEST_F(LoginTest, OnlyAFitNameMakesAnAccount) {
    Boot();
    Tap("loginGuest");
    Tap("back");
    Tap("loginGuest");
    Tap("createAccount");
    Tap("guestName");
    Enter("  ");
    Type("sh-it");
    // The hyphen is dropped as it is typed and the spaces stay, so the name is judged as the
    // joined word.
    EXPECT_EQ(TextOf("guestName"), "  shit");
    Tap("createAccount");
    ExpectText("That name isn't allowed.");
    Wait(1s);
    Shot("account");
    EXPECT_EQ(Me().authName, AuthName::None);

    Tap("randomName");
    ExpectNoText("That name isn't allowed.");
    // Read before the tap, because the form is gone once the menu opens.
    const std::string drawn = TextOf("guestName");
    Tap("createAccount");
    ExpectMenu();
    EXPECT_EQ(Me().name, drawn);
}

TEST_F(LoginTest, OfflineNothingIsTried) {
    Boot();
    // Goes offline only after the start, so just the sign-in meets the missing connection.
    Device::Get().SetOnline(false);
    Tap("loginSocial");
    ExpectText("Please check your internet connection");
    EXPECT_FALSE(SeesUi("SignInSheet"));
}

TEST_F(LoginTest, ASocialAccountGetsItsBonusOnlyWhenNew) {
    Boot();
    const int startingCoins = Coins();
    SignIn("loginSocial");
    Tap("OK");
    ExpectRestart();
    ExpectMenu();
    const int withBonus = Coins();
    EXPECT_GT(withBonus, startingCoins);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity(DefaultAvatar::FacebookImage), 1);

    LogOut();
    // Signs in again with the same name, this time from the guest form. The account already
    // exists, so a second bonus would push the coins above `withBonus`.
    Tap("loginGuest");
    SignIn("accountSocial");
    ExpectMenu();
    EXPECT_FALSE(Service<UIManager>().LoadingShowing());
    EXPECT_EQ(Coins(), withBonus);
}

TEST_F(LoginTest, AGuestMadeAfterRefusedSignInsStaysThatGuest) {
    // The Apple button is needed too, and Android does not show it.
    platform = Platform::IPhone;
    Boot();
    for (const char* button : {"loginSocial", "loginApple"}) {
        Faults().Refuse("account.authenticate", 500, 1);
        SignIn(button);
        Wait(2s);
    }
    StartAsGuest();
    const std::string id = Me().id;

    // A trace left by either refused sign-in could bring up another account at the next start.
    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Me().id, id);
}

TEST_F(LoginTest, AppleSignInRestartsIntoTheMenuAndLogsNothingPersonal) {
    platform = Platform::IPhone;
    Boot();
    ExpectText("Sign in with Apple");
    Wait(1s);
    Shot("login-apple");
    SignIn("loginApple");
    ExpectRestart();
    ExpectMenu();

    EXPECT_EQ(Me().authName, AuthName::Apple);
    EXPECT_EQ(Me().name, "Grace Hopper");
    // These values exist only after the sign-in, so the log is searched once the menu is open.
    for (const std::string& secret : {Me().name, Saved<UserAppleProfile>().userId, Saved<UserAppleProfile>().idToken}) {
        EXPECT_FALSE(TestLog::Contains(secret)) << secret;
    }
}

} // namespace
} // namespace plinkary
