#include "engine/storage/Preferences.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

using GameStartTest = GameTest;

TEST_F(GameStartTest, EveryStartReadiesTheGameServiceAndMovesAnOldNonceAmongTheCredentials) {
    Boot();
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

} // namespace
} // namespace plinkary
