/*
 * Drives the game service against the server in this process: first start, refused signatures,
 * configurations from the manifest, account conflicts, the start-up job and calls that come too
 * early. Most tests begin with StartGameService; those that need another configuration, or that
 * leave the start to the job, repeat the boot steps themselves and stop before Initialize. Results
 * are read from the settled outcome, from the service singletons, from stored preferences and from
 * the requests that Seen recorded.
 */
#include "gameserver/gameservice/GameService.h"

#include "app/startup/DownloadManifestJob.h"
#include "engine/storage/Preferences.h"
#include "gameserver/GameServerStandIn.h"
#include "gameserver/InitializeNightloomJob.h"
#include "gameserver/Nightloom.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/userservice/UserService.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using enum GameServiceLoginStatus;

Json WithUserService() {
    return {{"userService", UserServiceNode()}};
}

struct GameServiceTest : GameServerStandIn {};

TEST_F(GameServiceTest, AFirstLaunchIdentifiesAsAGuestAndKeepsTheNonceAmongTheCredentials) {
    ASSERT_TRUE(StartGameService(Json::object()).value);

    GameService& service = GameService::Instance();
    EXPECT_EQ(service.LoginStatus(), Guest);
    EXPECT_FALSE(Nightloom::Instance().UserID().empty());
    EXPECT_FALSE(service.InstallId().empty());
    EXPECT_EQ(Preferences::Get().GetString("login:install_id"), service.InstallId());
    // The nonce belongs in the credential store alone, so its absence from the plain preferences
    // is checked as well.
    EXPECT_FALSE(Preferences::Get().HasKey("login:nonce"));
    EXPECT_EQ(CredentialStore::Get().GetString("login:nonce"), service.Nonce());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::Get().GetInt("GameService:failed_init_attempts", -1), 0);
    EXPECT_FALSE(UserService::Instance().UserToken().empty());
}

TEST_F(GameServiceTest, ARequestSignedWithAnotherSecretIsRefusedAndCountsAsAFailedStart) {
    InitializeNightloomJob().Run();
    GameService::Instance().PreInitialize();
    Manifest::Instance().SetManifest(Json::object());
    GameServiceConfiguration config = GameServiceConfiguration::FromSettings();
    // Only the client's copy changes. The server still checks with the secret from the settings,
    // so the signatures no longer agree.
    config.secret = "somebody-else's-secret";

    const auto started = Await(GameService::Instance().Initialize(config));

    EXPECT_EQ(started.Code(), static_cast<int>(NightloomErrorCode::InvalidNLXSignature));
    EXPECT_FALSE(GameService::Instance().IsInitialized());
    // A refused start is counted in the preferences, where a successful one leaves 0.
    EXPECT_EQ(Preferences::Get().GetInt("GameService:failed_init_attempts"), 1);
    EXPECT_TRUE(Nightloom::Instance().UserID().empty());
}

TEST_F(GameServiceTest, TheManifestsConfigurationIsAdoptedOnlyWhenItChangesWhatSignsRequests) {
    Json node{{"activeConfigurationKey", "prod"}, {"configurations", {{"prod", Json::object()}}}};
    // Builds a manifest that differs from the settings only in the secret and in fields that do
    // not affect signing, so each call isolates one kind of change.
    const auto configured = [&](const std::string& secret, std::vector<std::string> retries) {
        const GameServiceConfiguration settings = GameServiceConfiguration::FromSettings();
        node["configurations"]["prod"] = {{"gameId", "pvorn"}, {"skuid", settings.skuid}, {"url", settings.url},
                                          {"secret", secret},  {"key", settings.key},     {"retries", retries}};
        return Json{{"gameService", node}};
    };

    // Same secret, other retries: the service takes over the key name "prod" but does not identify
    // again, hence the single request.
    ASSERT_TRUE(StartGameService(configured(GameServiceConfiguration::FromSettings().secret, {"9"})).value);
    EXPECT_EQ(Seen("/users/identify").size(), 1U);
    EXPECT_EQ(GameService::Instance().GetActiveConfigKey(), "prod");

    // A new secret is taken up, so the second identify is signed with it, and the server turns it down.
    const auto changed = StartGameService(configured("a-secret-the-server-does-not-know", {"0.5"}));
    EXPECT_EQ(changed.Code(), static_cast<int>(NightloomErrorCode::InvalidNLXSignature));
    // Seen covers both starts, so 2 means that the second one sent exactly one more.
    EXPECT_EQ(Seen("/users/identify").size(), 2U);
}

TEST_F(GameServiceTest, AFacebookAccountOfAnotherUserGivesAConflictThatEitherAccountResolves) {
    // The bank in the manifest's user service node is what gives the guest the coins checked in
    // the conflict data.
    ASSERT_TRUE(StartGameService(WithUserService()).value);
    ASSERT_TRUE(StartUserService().value);
    GameService& service = GameService::Instance();
    const std::string token = FacebookToken("Ada");

    // Nobody has used this Facebook account yet, so it is tied to the current user without a
    // conflict.
    ASSERT_TRUE(Await(service.LoginFacebook(token, false, "")).value);
    EXPECT_EQ(service.LoginStatus(), Facebook);
    const std::string connected = Nightloom::Instance().UserID();

    // Logging out brings a fresh guest with a new id, which the same token can then conflict with.
    ASSERT_TRUE(Await(service.Logout()).value);
    EXPECT_EQ(service.LoginStatus(), Guest);
    EXPECT_TRUE(service.FacebookToken().empty());
    const std::string guest = Nightloom::Instance().UserID();
    ASSERT_NE(guest, connected);

    // The token belongs to the first user while the device is now the new guest, so the server
    // cannot pick one and reports both, with their profiles.
    const auto conflict = Await(service.LoginFacebook(token, false, ""));
    ASSERT_EQ(conflict.Code(), static_cast<int>(NightloomErrorCode::AccountMergeConflict));
    const Json& data = conflict.error->data;
    EXPECT_EQ(data["user_id"], guest);
    EXPECT_EQ(data["connected_user_id"], connected);
    EXPECT_EQ(data["profile_guest"]["bank"]["coins"], 100);
    EXPECT_EQ(data["profile_connected_user"]["userId"], connected);
    // Even before the conflict is resolved, the current user is already the connected one.
    EXPECT_EQ(Nightloom::Instance().UserID(), connected);

    // Choosing the guest's id moves the Facebook login to that account.
    ASSERT_TRUE(Await(service.ResolveConflictFacebook(guest)).value);
    EXPECT_EQ(Nightloom::Instance().UserID(), guest);
    EXPECT_EQ(service.LoginStatus(), Facebook);
}

TEST_F(GameServiceTest, TheManifestDownloadStepStartsTheServiceWithTheGamesOwnDeployment) {
    InitializeNightloomJob().Run();
    GameService::Instance().PreInitialize();
    Manifest::Instance().SetManifest(Json::object());

    // The job is what calls Initialize here, so the test prepares everything up to that point and
    // no further.
    const auto job = std::make_shared<DownloadManifestJob>();
    job->Run();
    // Gives the job at most 600 frames, ten seconds of game time, and leaves as soon as it
    // finishes.
    for (int frame = 0; job->State() != JobState::Finish && frame < 600; ++frame) {
        engine.Step(1s / 60.0);
    }

    EXPECT_EQ(job->State(), JobState::Finish);
    EXPECT_TRUE(GameService::Instance().IsInitialized());
    // Without a configuration in the manifest, the one from the settings is active, under the key
    // "default".
    EXPECT_EQ(GameService::Instance().GetActiveConfigKey(), "default");
}

TEST_F(GameServiceTest, TheManifestDownloadStepKeepsTryingUntilTheServiceStarts) {
    InitializeNightloomJob().Run();
    GameService::Instance().PreInitialize();
    Manifest::Instance().SetManifest(Json::object());
    constexpr int failures = 12;
    // The first 12 identify requests get a 500, and later ones reach the real server.
    faults->Answer("/users/identify", 500, "{}", failures);

    const auto job = std::make_shared<DownloadManifestJob>();
    job->Run();
    // 7,200 frames are two minutes of game time, which leaves room for the waits between attempts.
    for (int frame = 0; job->State() != JobState::Finish && frame < 60 * 120; ++frame) {
        engine.Step(1s / 60.0);
    }

    EXPECT_EQ(job->State(), JobState::Finish);
    EXPECT_TRUE(GameService::Instance().IsInitialized());
    // Requests are recorded before the injector answers them, so the 12 failures count and at
    // least one successful request must follow.
    EXPECT_GT(Seen("/users/identify").size(), static_cast<std::size_t>(failures));
}

TEST_F(GameServiceTest, ALoginReplyWithoutTheSessionChangesNothing) {
    ASSERT_TRUE(StartGameService(Json::object()).value);
    const std::string userId = Nightloom::Instance().UserID();
    const std::string userToken = UserService::Instance().UserToken();

    // The status is 200 and a user id is present, but the session is missing. The reply must be
    // checked as a whole before anything is stored, or the id would change while the token stayed
    // old.
    faults->Answer("/users/login/facebook", 200, R"({"user_id": "someone"})");
    const auto login = Await(GameService::Instance().LoginFacebook(FacebookToken("Ada"), false, ""));

    EXPECT_EQ(login.Code(), static_cast<int>(NightloomErrorCode::InvalidJSONResponse));
    EXPECT_EQ(Nightloom::Instance().UserID(), userId);
    EXPECT_EQ(UserService::Instance().UserToken(), userToken);
}

TEST_F(GameServiceTest, CallsBeforeTheStartAreRefused) {
    InitializeNightloomJob().Run();
    GameService& service = GameService::Instance();
    service.PreInitialize();
    // PreInitialize alone is not enough for these calls. All three are made before the first is
    // awaited, and each settles with its own error instead of hanging.
    for (const auto& call : {service.LoginGuest(), service.Logout(), service.LoginFacebook("token", false, "")}) {
        EXPECT_EQ(Await(call).Code(), static_cast<int>(NightloomErrorCode::Uninitialized));
    }
    // An empty configuration is turned down with a code of its own, before a request is sent.
    EXPECT_EQ(Await(service.Initialize(GameServiceConfiguration())).Code(),
              static_cast<int>(GameServiceErrorCode::DEFAULT_CONFIG_INVALID));

    service.SetInstallId("migrated");
    // The install id can be set once; a second value throws instead of replacing the first.
    EXPECT_THROW(service.SetInstallId("again"), NightloomError);
    // Every URL contains a slash, so this proves that none of the calls above reached the server.
    EXPECT_TRUE(Seen("/").empty());
}

} // namespace
} // namespace plinkary
