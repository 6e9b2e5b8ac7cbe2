#include "gameserver/manifest/Manifest.h"

#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "gameserver/GameServerStandIn.h"
#include "gameserver/InitializeNightloomJob.h"
#include "gameserver/Nightloom.h"
#include "gameserver/manifest/Usertypes.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr char hashStamp[] = "Tarnwell.Libraries.Nightloom.Manifest.Hash";

struct ManifestUpdateTest : GameServerStandIn {
    ManifestUpdateTest() {
        Files::WriteAtomically(folder.Path() / "data" / "manifest.json", R"({"served": 1})");
        Manifest::SetRemoteManifest(true);
    }
};

TEST_F(ManifestUpdateTest, ANewerManifestIsCachedAndAnnouncedOnceThenTheServerHasNothingNew) {
    int changes = 0;
    // Declared after changes, so it is destroyed first and the counter outlives the owner of the
    // callback that uses it.
    const Owner listener;
    Manifest::Instance().OnManifestChanged.Connect(&listener, [&changes] { ++changes; });

    ASSERT_TRUE(StartGameService({{"local", 1}}).value);

    Manifest& manifest = Manifest::Instance();
    EXPECT_EQ(manifest.GetValue(0, {"served"}), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Files::Read(Manifest::LocalPath()), "{\"served\":1}\n");
    EXPECT_EQ(Preferences::Get().GetString(hashStamp), manifest.Hash());
    EXPECT_FALSE(manifest.CheckingForUpdate());

    // The start has already stored the served manifest, so this check sends its hash and the
    // server has nothing to add. The listener must not hear of it a second time.
    const auto again = Await(manifest.CheckForUpdate());
    ASSERT_TRUE(again.value);
    EXPECT_FALSE(again.value->success);
    EXPECT_EQ(again.value->message, "No manifest update required");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Seen("/manifest/").back().request.url, testing::HasSubstr("&saved_hash=" + manifest.Hash()));
}

TEST_F(ManifestUpdateTest, ASecondCheckWhileOneRunsIsRefused) {
    ASSERT_TRUE(StartGameService(Json::object()).value);
    // Not awaited yet, so the check is still running when the next one is asked for. The refusal
    // must not disturb it.
    const Promise<Response> first = Manifest::Instance().CheckForUpdate();
    EXPECT_EQ(Await(Manifest::Instance().CheckForUpdate()).Code(),
              static_cast<int>(NightloomErrorCode::AlreadyCheckingForUpdate));
    EXPECT_TRUE(Await(first).value);
}

TEST_F(ManifestUpdateTest, ANewManifestThatIsNoObjectChangesNothing) {
    ASSERT_TRUE(StartGameService({{"local", 1}}).value);
    const std::string hash = Manifest::Instance().Hash();

    // The hash is well formed here but the manifest is an array. The next reply has an object and
    // lacks the hash. Each gets its own error code, and neither may touch the document, the hash
    // in memory or the stored stamp.
    faults->Answer("/manifest/", 200,
                   R"({"timestamp": 1, "new_manifest": true, "manifest": [1], "manifest_hash": "other"})");
    EXPECT_EQ(Await(Manifest::Instance().CheckForUpdate()).Code(),
              static_cast<int>(NightloomErrorCode::UnableToHandleManifestResponse));
    faults->Answer("/manifest/", 200, R"({"timestamp": 1, "new_manifest": true, "manifest": {}})");
    EXPECT_EQ(Await(Manifest::Instance().CheckForUpdate()).Code(),
              static_cast<int>(NightloomErrorCode::ManifestResponseMissingKeys));

    EXPECT_EQ(Manifest::Instance().GetValue(0, {"served"}), 1);
    EXPECT_EQ(Manifest::Instance().Hash(), hash);
    EXPECT_EQ(Preferences::Get().GetString(hashStamp), hash);
}

TEST_F(ManifestUpdateTest, WhileTheManifestIsLocalTheCheckAnswersAtOnce) {
    // Undoes the fixture's setting. The check then hands back the current document as its data,
    // and the server sees no request.
    Manifest::SetRemoteManifest(false);
    Manifest::Instance().SetManifest({{"local", 1}});

    const auto check = Await(Manifest::Instance().CheckForUpdate());

    ASSERT_TRUE(check.value);
    EXPECT_FALSE(check.value->success);
    EXPECT_EQ(check.value->data, Json({{"local", 1}}));
    EXPECT_TRUE(Seen("/").empty());
}

TEST_F(ManifestUpdateTest, TheRequestNamesTheTestersUserTypesAndEncodesEveryValue) {
    InitializeNightloomJob().Run();
    Nightloom::Instance().SetUserID("a b&c");
    Manifest& manifest = Manifest::Instance();
    manifest.SetManifest({{"qa", {{"usertypes", {{"values", {"beta", "x&y"}}, {"method", "Additive"}}}}}});
    // Initialize comes after SetManifest, because the user types in the URL are taken from the
    // document's qa node.
    manifest.Initialize();

    const std::string url = manifest.RequestURL("/manifest/", "");
    EXPECT_THAT(url, StartsWith("/manifest/developmentgametoken0001/1.2.3/?sdkvers[]=Nightloom%3A%3A4.2.0.0"));
    EXPECT_THAT(url, EndsWith("&userID=a%20b%26c&usertypes[]=beta&usertypes[]=x%26y&method=Additive"));

    Usertypes& usertypes = Usertypes::Instance();
    // Without user types the method goes too, so the URL ends at the user's id.
    usertypes.ClearAllUserTypes();
    EXPECT_THAT(manifest.RequestURL("/manifest/", "hasnew/"), EndsWith("&userID=a%20b%26c"));

    // With allowOverride false, the manifest's values stand against additions and a change of
    // method, yet ClearAllUserTypes still empties them.
    manifest.SetManifest({{"qa", {{"usertypes", {{"values", {"beta"}}, {"allowOverride", false}}}}}});
    usertypes.UpdateValuesFromManifest(&manifest);
    EXPECT_FALSE(usertypes.AddUserType("gamma"));
    EXPECT_FALSE(usertypes.SetUserTypeMethod(UsertypeMethod::Additive));
    EXPECT_EQ(usertypes.UserTypesDynamic(), std::vector<std::string>{"beta"});
    usertypes.ClearAllUserTypes();
    EXPECT_TRUE(usertypes.UserTypesDynamic().empty());
}

} // namespace
} // namespace plinkary
