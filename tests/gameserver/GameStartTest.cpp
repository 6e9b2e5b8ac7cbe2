/*
 * Boots the whole game, relaunches it and boots again, then reads the library's singletons and the
 * stored preferences. The second boot is the one under test, because it has to cope with what the
 * first left behind. Each test therefore keeps its checks until after the last Boot.
 */
#include "engine/storage/Preferences.h"
#include "foundation/Settings.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using GameStartTest = GameTest;

TEST_F(GameStartTest, EveryStartReadiesTheGameServiceAndMovesAnOldNonceAmongTheCredentials) {
    Boot();
    // Saved before Relaunch so that the second start finds the value under its old place. That
    // start has to carry it into CredentialStore and remove it here.
    Preferences::Get().SetString("login:nonce", "from-an-older-version");
    Preferences::Get().Save();

    Relaunch();
    Boot();

    EXPECT_EQ(NightloomErrorService::Instance().Error("FAILED_TO_IDENTIFY").code, 1005);
    EXPECT_EQ(GameService::Instance().Nonce(), "from-an-older-version");
    EXPECT_EQ(CredentialStore::Get().GetString("login:nonce"), "from-an-older-version");
    EXPECT_FALSE(Preferences::Get().HasKey("login:nonce"));
    EXPECT_FALSE(GameService::Instance().IsInitialized());
}

TEST_F(GameStartTest, EachLaunchIdentifiesTheGameOnceAndReadsThePackagedManifestWithoutTheCache) {
    Boot();
    Relaunch();
    Boot();

    Nightloom& root = Nightloom::Instance();
    EXPECT_TRUE(root.IsInitialized());
    // Two boots still give one entry; a list carried over from the launch before would hold the
    // version twice.
    EXPECT_THAT(root.SdkVersions(), testing::ElementsAre("Nightloom::4.2.0.0"));
    EXPECT_EQ(root.gameID, "pvorn");
    EXPECT_EQ(root.gameToken, Settings::Get("gameServerToken"));
    EXPECT_EQ(Preferences::Get().GetString("Tarnwell.Libraries.SendAnalytics"), "False");

    EXPECT_TRUE(Manifest::Instance().HasManifest());
    EXPECT_FALSE(Manifest::IsRemoteManifest());
    EXPECT_FALSE(Preferences::Get().HasKey("Tarnwell.Libraries.Nightloom.Manifest.manifestExpiryTimestamp"));
    EXPECT_FALSE(std::filesystem::exists(Manifest::LocalPath()));
}

} // namespace
} // namespace plinkary
