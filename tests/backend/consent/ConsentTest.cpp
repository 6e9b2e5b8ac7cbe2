/*
 * Checks what start-up holds back until the player has answered: the game database before consent
 * is given, and the ad library before its tracking question is explained. Consent has to last over
 * a relaunch and be asked for again after a reset.
 */
#include "backend/consent/GDPRSubSystem.h"
#include "backend/consent/GDPRSystemJob.h"
#include "core/config/PVGameDatabase.h"
#include "engine/device/Device.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

class ConsentTest : public GameTest {
protected:
    // Set in the constructor, so it holds before a test launches the game.
    ConsentTest() { hasConsented = false; }
};

TEST_F(ConsentTest, StartUpWaitsForConsentOncePerInstallUntilItIsReset) {
    Launch();
    Owner owner;
    std::string opened;
    Device::Get().onUrlOpened.Connect(&owner, [&](const std::string& url) { opened = url; });
    Tap("Privacy Policy");
    EXPECT_EQ(opened, "https://plinkary.example/privacy");
    Wait(5s);
    Shot("consent");
    PressBack();
    Tap("No");
    // Neither going back nor "No" counts as consent, so start-up has not bound the database yet.
    EXPECT_FALSE(Container::Global().TryResolve<PVGameDatabase>());
    Tap("Start playing");
    Boot();

    Relaunch();
    Boot();
    Service<GDPRSubSystem>().ResetGDPR();
    RunFrames(3);
    Relaunch();
    ExpectUi("Game.GDPRScreen");
}

TEST_F(ConsentTest, TheFrenchWordingFitsTheSmallestPhone) {
    options.language = "fr";
    options.size = WindowSize{320, 568};
    Launch();
    Wait(3s);
    ExpectUi("Game.GDPRScreen");
    ExpectNothingCut();
    Shot("consent-fr");
}

TEST_F(ConsentTest, TheAdLibraryStartsOnlyAfterItsTrackingQuestionIsExplained) {
    struct AskingLibrary final : IAdLibraryStarter {
        bool ShouldShowIDFAConsent() const override { return true; }
        void Initialize() override { started = true; }
        bool started = false;
    };
    const auto library = std::make_shared<AskingLibrary>();
    Launch();
    RunFrames();
    // Bound after the launch but before start-up asks for it, so the game meets this library,
    // which reports that its question must be shown.
    Container::Global().Bind<IAdLibraryStarter>(library);
    ExpectText("Ads that suit you");
    Wait(1s);
    Shot("tracking-consent");
    // Initialize must wait until the explanation has been tapped away.
    EXPECT_FALSE(library->started);

    Tap("anywhere");
    ExpectText("Before you play");
    EXPECT_TRUE(library->started);
}

} // namespace
} // namespace plinkary
