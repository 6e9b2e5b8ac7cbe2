#include "gameserver/userservice/UserService.h"

#include "gameserver/GameServerStandIn.h"
#include "gameserver/Nightloom.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/userservice/UserServiceDataModel.h"
#include "gameserver/userservice/UserServiceError.h"
#include "gameserver/userservice/UserServiceProfileManager.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using enum UserServiceErrorCode;
using Profile = std::shared_ptr<UserServiceProfile>;

// Results carry a plain int, and a scoped enum does not convert to one by itself.
int CodeOf(UserServiceErrorCode code) {
    return static_cast<int>(code);
}

struct UserServiceTest : GameServerStandIn {
    // A fatal assertion returns only from Start, so a test goes on after a failed start and may
    // then report further failures.
    void Start(Json node = UserServiceNode()) {
        ASSERT_TRUE(StartGameService({{"userService", std::move(node)}}).value);
        ASSERT_TRUE(StartUserService().value);
    }

    static UserServiceProfileManager& Manager() { return UserServiceProfileManager::Instance(); }
    static std::string Me() { return Nightloom::Instance().UserID(); }

    /// The local user's data as another device would load it.
    Profile LoadAgain() {
        // A fresh profile instead of the manager's, so the values checked come from the server and
        // not from memory.
        const auto profile = std::make_shared<UserServiceProfile>(Me());
        return *Await(profile->LoadUserProfile("onLoad", true)).value;
    }
};

TEST_F(UserServiceTest, ANewUserStartsWithTheInitialValuesAndSavesThemForOtherDevices) {
    Start();
    ASSERT_TRUE(Await(UserService::Instance().InitializeLocalUser(true)).value);

    const Profile mine = Manager().GetLocalUserData();
    ASSERT_TRUE(mine);
    mine->SetBankValue("coins", 250);
    mine->SetStorage("settings", {{"music", false}, {"name", "Zoë"}});
    ASSERT_TRUE(Await(mine->SaveUserProfile("onLoad", true)).value);

    const Profile loaded = LoadAgain();
    EXPECT_EQ(loaded->GetBankValue("coins"), 250);
    // Never set by the test, so 5 is the initial value from the manifest, which the save has sent
    // along with the changed coins.
    EXPECT_EQ(loaded->GetBankValue("stars"), 5);
    EXPECT_EQ(loaded->GetStorageValue("settings", "name"), "Zoë");
    // A key that the bank does not hold reads as zero.
    EXPECT_EQ(loaded->GetBankValue("gems"), 0);
}

TEST_F(UserServiceTest, RequestsThatCannotSucceedAreRefusedBeforeAnythingIsSent) {
    Start();
    // Counted after Start, which may send requests of its own. The same count at the end proves
    // that each refusal was made on the device.
    const std::size_t sent = Seen("/users/").size();
    const std::vector<std::string> tooMany(26, Me());
    const Profile nobody = std::make_shared<UserServiceProfile>();
    const Profile someone = std::make_shared<UserServiceProfile>(Me());

    EXPECT_EQ(Await(Manager().GetUserData(tooMany, true, false, "onLoad")).Code(), CodeOf(MAX_USER_FETCH_COUNT));
    EXPECT_EQ(Await(Manager().GetUserData({Me()}, true, false, "unknown")).Code(), CodeOf(FETCH_ID_NOT_IN_MANIFEST));
    EXPECT_EQ(Await(Manager().GetUserData("stranger", false, "onLoad")).Code(), CodeOf(USER_PROFILE_NOT_FOUND));
    EXPECT_EQ(Await(nobody->LoadUserProfile("onLoad", true)).Code(), CodeOf(INVALID_USER_ID));
    EXPECT_EQ(Await(someone->LoadUserProfile("nothing", true)).Code(), CodeOf(FETCH_QUEUE_INVALID));
    EXPECT_EQ(Await(someone->SaveUserProfile("nothing", true)).Code(), CodeOf(SAVE_USER_PROFILE_FAILED));
    // This profile has never loaded its bank, so there is nothing of a known type to save.
    EXPECT_EQ(Await(someone->Save("bank")).Code(), CodeOf(UNSUPPORTED_TYPE));
    EXPECT_EQ(Await(Manager().AddUserData(nobody, false)).Code(), CodeOf(ADD_INVALID_USER));
    // The first add has to succeed for the second to be a duplicate.
    ASSERT_TRUE(Await(Manager().AddUserData(someone, true)).value);
    EXPECT_EQ(Await(Manager().AddUserData(someone, false)).Code(), CodeOf(ADD_USER_ALREADY_EXISTS));
    EXPECT_EQ(Seen("/users/").size(), sent);
}

TEST_F(UserServiceTest, AReplyWithoutItsEntryIsRefusedAndStoresNothing) {
    Start();
    const Profile profile = std::make_shared<UserServiceProfile>(Me());
    profile->LoadFromData(ItemType::bank, "bank", {{"coins", 7}});

    // A bank is present but success is false, so its single coin must not replace the seven. The
    // following reply is the opposite case: success without the bank entry.
    faults->Answer("/bank", 200, R"({"success": false, "bank": {"coins": 1}})");
    EXPECT_EQ(Await(profile->Load("bank")).Code(), CodeOf(PROFILE_LOAD_INVALID_SERVER_RESPONSE));
    faults->Answer("/bank", 200, R"({"success": true})");
    EXPECT_EQ(Await(profile->Save("bank")).Code(), CodeOf(PROFILE_SAVE_INVALID_SERVER_RESPONSE));
    EXPECT_EQ(profile->GetBankValue("coins"), 7);

    // A null storage is a valid answer for a key that was never saved. The load succeeds, and the
    // key stays unset.
    faults->Answer("/storage/", 200, R"({"success": true, "storage_data": null})");
    EXPECT_TRUE(Await(profile->Load("settings")).value);
    EXPECT_FALSE(profile->IsValidStorageKey("settings"));
}

TEST_F(UserServiceTest, AnotherUsersDataCanBeNeitherReadNorWritten) {
    Start();
    // Copied before the logout, after which Me gives a different user. Initialising that first
    // user leaves data on the server that the second could try to reach.
    const std::string other = Me();
    ASSERT_TRUE(Await(UserService::Instance().InitializeLocalUser(true)).value);
    ASSERT_TRUE(Await(GameService::Instance().Logout()).value);
    ASSERT_NE(Me(), other);

    const auto fetched = Await(Manager().GetUserData({other}, true, false, "onConflict"));
    EXPECT_EQ(fetched.Code(), static_cast<int>(NightloomErrorCode::AccessProhibited));

    // The current user's own profile is loaded first and then given the other id. With a loaded
    // bank the save passes the checks on the device, so the refusal comes from the server.
    const Profile theirs = LoadAgain();
    theirs->userId = other;
    theirs->SetBankValue("coins", 1'000'000);
    EXPECT_EQ(Await(theirs->Save("bank")).Code(), static_cast<int>(NightloomErrorCode::AccessProhibited));
}

TEST_F(UserServiceTest, TheDataModelComesFromAValidNodeOnly) {
    Json node = UserServiceNode();
    // A node without fetchConfig must fail the whole initialisation and leave no half-built model,
    // so that even a look-up throws.
    node.erase("fetchConfig");
    ASSERT_TRUE(StartGameService({{"userService", node}}).value);
    UserService::Instance().PreInitialize();
    EXPECT_EQ(Await(UserService::Instance().Initialize()).Code(), CodeOf(INITIALIZE_DATA_MODEL_FETCH));
    EXPECT_FALSE(UserServiceDataModel::Instance().IsInitialized());
    EXPECT_THROW(UserServiceDataModel::Instance().GetItemTypeForKey("bank"), NightloomError);

    // Empty objects are enough for a valid node. Each key in storageConfig becomes a storage key,
    // and a key without an initial value gives null.
    Manifest::Instance().SetManifest({{"userService",
                                       {{"bankConfig", Json::object()},
                                        {"storageConfig", {{"settings", Json::object()}}},
                                        {"fetchConfig", Json::object()}}}});
    ASSERT_TRUE(Await(UserServiceDataModel::Initialize(&Manifest::Instance())).value);
    UserServiceDataModel& model = UserServiceDataModel::Instance();
    EXPECT_EQ(model.GetItemTypeForKey("bank"), ItemType::bank);
    EXPECT_EQ(model.GetItemTypeForKey("settings"), ItemType::storage_data);
    EXPECT_EQ(model.GetItemTypeForKey("other"), std::nullopt);
    EXPECT_EQ(model.GetItemConfig(ItemType::storage_data, "settings", 3)->InitValue(), Json());
}

TEST_F(UserServiceTest, TheLocalUserCannotStartBeforeTheService) {
    // The game service alone is running here, since the manifest has no userService node and
    // StartUserService is not called.
    ASSERT_TRUE(StartGameService(Json::object()).value);
    EXPECT_EQ(Await(UserService::Instance().InitializeLocalUser(false)).Code(),
              static_cast<int>(NightloomErrorCode::Uninitialized));
}

} // namespace
} // namespace plinkary
