/*
 * Reads the player's cloud records and decides what of them enters the local save. The three
 * readers of the main profile share one download and one parse, then part ways in `Success`, where
 * they compare ids or versions and either adopt the cloud copy or restore lost records from it. An
 * adopted copy first receives this device's tokens and the cloud's version number, and only then
 * replaces the local profile. The inventory delta and the summary have requests of their own.
 */
#include "backend/cloud/ProfileDownload.h"

#include "backend/requests/PlayerRequests.h"
#include "backend/requests/ReplyReader.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/inventory/UserInventory.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "platform/backend/IBackendClient.h"

#include <limits>

namespace plinkary {
namespace {

void Apply(const UserInventoryDelta& delta, UserInventory& inventory) {
    for (const auto& [itemId, change] : delta.inventoryDeltaValues) {
        int& quantity = inventory.inventoryQuantities[itemId];
        // The sum is taken in 64 bits so that it can't overflow before the clamp. A quantity of 3
        // with a change of -5 gives -2 and is stored as 0.
        const std::int64_t sum = std::int64_t{quantity} + change;
        quantity = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    }
}

std::shared_ptr<ProfileData> FindSummary(const std::string& jsonResponse) {
    const auto shared = ReadReplyData<BC_Response_Get_Share_Entity>(jsonResponse);
    if (!shared) {
        return nullptr;
    }
    const auto summary = std::ranges::find(shared->entities, std::string_view(BrainCloudSystem::KEY_SUMMARY),
                                           &BC_Shared_Entity_Data::entityType);
    return summary == shared->entities.end() ? nullptr : summary->data;
}

Profile& PlayerOf(ProfileData& records) {
    return *records.GetData<UserProfile>()->profile;
}

// Copies a token only when the cloud record has none and the local one has. The user must also
// agree: a blank cloud user takes the local one along with the token, while a different user
// leaves the cloud record as it is, so a token never ends up beside another user's id.
template <class Record>
void KeepToken(ProfileData& local, ProfileData& cloud, std::string Record::* user, std::string Record::* token) {
    const Record& mine = *local.GetData<Record>();
    Record& theirs = *cloud.GetData<Record>();
    if (!(theirs.*token).empty() || (mine.*token).empty()) {
        return;
    }
    if ((theirs.*user).empty() || theirs.*user == mine.*user) {
        theirs.*user = mine.*user;
        theirs.*token = mine.*token;
    }
}

} // namespace

void KeepDeviceCredentials(ProfileData& local, ProfileData& cloud) {
    KeepToken(local, cloud, &UserFacebookProfile::user_id, &UserFacebookProfile::access_token);
    KeepToken(local, cloud, &UserAppleProfile::userId, &UserAppleProfile::idToken);
    // A push token belongs to the device and not to a sign-in, so no user is compared here.
    if (const auto account = cloud.GetData<UserBrainCloud>(); account->pushToken.empty()) {
        account->pushToken = local.GetData<UserBrainCloud>()->pushToken;
    }
}

void CloudProfileRead::Request(IBackendClient& client) {
    client.GetSingleton(BrainCloudSystem::KEY_PROFILE, Reply());
}

bool CloudProfileRead::Read(const std::string& jsonResponse) {
    const auto response = ReadReply<BC_Response_Update_Entity>(jsonResponse);
    if (!response) {
        return false;
    }
    // A reply that parses but carries no data still counts as read. It leaves a null profile and
    // version 0, which `Success` takes as an account without a cloud copy.
    _cloudProfile = response->data ? response->data->data : nullptr;
    _cloudVersion = response->data ? response->data->version : 0;
    return true;
}

// Equal versions keep the local copy: with 4 on both sides nothing is adopted, with 5 in the cloud
// it is.
bool CloudProfileRead::IsCloudNewer() const {
    return _gameData->GetProfileData<UserBrainCloud>()->dataVersion < _cloudVersion;
}

// Needs a non-null `_cloudProfile`. The tokens have to be copied before `SetProfileData`, while
// the current profile is still the local one.
void CloudProfileRead::Adopt() {
    KeepDeviceCredentials(*_gameData->CurrentProfile(), *_cloudProfile);
    // Recording the version that was read makes the next comparison come out equal, so the same
    // copy isn't adopted again.
    _cloudProfile->GetData<UserBrainCloud>()->dataVersion = _cloudVersion;
    _gameData->SetProfileData(_cloudProfile->name, _cloudProfile);
}

void GetSingleton::Success(const std::string&) {
    if (_cloudProfile) {
        // The id comes from the session and not from the downloaded data. It is set before the
        // copy is used for either restoring or adopting.
        PlayerOf(*_cloudProfile).id = System().BrainCloud().GetStoredProfileId();
    }
    if (!_cloudProfile || !IsCloudNewer()) {
        _gameData->RestoreLostRecords(_cloudProfile.get());
        OnSuccess.Emit(false, !_cloudProfile);
        return;
    }
    KeepSocialToken();
    Adopt();
    ReportAdoption();
}

void GetSingleton::KeepSocialToken() {
    const auto local = _gameData->GetProfileData<UserFacebookProfile>();
    const auto cloud = _cloudProfile->GetData<UserFacebookProfile>();
    cloud->access_token = local->access_token;
    cloud->granted_permissions = local->granted_permissions;
}

// Announces the adoption after any unsent name and picture have gone out. Success and failure lead
// to the same report, so a failed upload can't leave the listeners waiting.
void GetSingleton::ReportAdoption() {
    // This request's own batch may be over before the other one is.
    const auto report = Callback<>::Unowned([this, keepAlive = shared_from_this()] { OnSuccess.Emit(true, false); });
    // With nothing to send there is no batch that could call back, so the report is made directly.
    if (RequestList unsent = UnsentNameAndPicture(PlayerOf(*_cloudProfile)); unsent.empty()) {
        report();
    } else {
        System().Request(std::move(unsent))->SetOnSuccess(report).SetOnFailure(report);
    }
}

void GetSingletonAndCheckForConflict::Success(const std::string&) {
    const auto local = _gameData->CurrentProfile();
    if (!_cloudProfile) {
        _gameData->RestoreLostRecords(nullptr);
        OnAccountCreated.Emit();
    } else if (PlayerOf(*local).id != PlayerOf(*_cloudProfile).id) {
        // Nothing is adopted on a conflict. The listener gets both profiles and the cloud version,
        // and the local records stay as they were.
        OnAccountConflicted.Emit({local, _cloudProfile, _cloudVersion});
    } else if (IsCloudNewer()) {
        Adopt();
        OnSuccess.Emit(true);
    } else {
        _gameData->RestoreLostRecords(_cloudProfile.get());
        OnSuccess.Emit(false);
    }
}

void RestoreLostRecords::Success(const std::string&) {
    // A lost `UserProfile` knows no id; the session's copy is then the player's own.
    const std::string& localId = PlayerOf(*_gameData->CurrentProfile()).id;
    // Records of another player must not fill the gaps, so on differing ids the restore gets null
    // instead of the cloud copy.
    const bool samePlayer = _cloudProfile && (localId.empty() || localId == PlayerOf(*_cloudProfile).id);
    _gameData->RestoreLostRecords(samePlayer ? _cloudProfile.get() : nullptr);
}

void GetSingletonInventoryDelta::Request(IBackendClient& client) {
    client.GetSingleton(BrainCloudSystem::KEY_INVENTORY_DELTA, Reply());
}

bool GetSingletonInventoryDelta::Read(const std::string& jsonResponse) {
    _response = ReadReply<BC_Response_Update_Inventory_Delta_Entity>(jsonResponse);
    return _response != nullptr;
}

void GetSingletonInventoryDelta::Success(const std::string&) {
    const auto inventory = _gameData->GetProfileData<UserInventory>();
    const auto& entity = _response->data;
    if (!entity) {
        // Version 0 lets the next `UpdateSingletonInventoryDelta` create the entity, since that
        // request skips itself for any version above 0.
        inventory->deltaVersion = 0;
    } else if (entity->data && inventory->deltaVersion < entity->version) {
        // The version is saved together with the quantities it produced. A local 2 against a cloud
        // 3 applies the delta once; on the next read 3 is no longer below 3, and the changes
        // aren't added twice.
        inventory->deltaVersion = entity->version;
        Apply(*entity->data, *inventory);
        inventory->Save();
    }
    OnSuccess.Emit();
}

void GetSingletonSummary::Request(IBackendClient& client) {
    client.GetSharedEntities(_profileId, Reply());
}

// A reply that can't be read and one without a summary both end as the same failure.
void GetSingletonSummary::Success(const std::string& jsonResponse) {
    if (const auto summary = FindSummary(jsonResponse)) {
        PlayerOf(*summary).id = _profileId;
        OnSuccess.Emit(summary);
    } else {
        OnFailure.Emit("Not found profile");
    }
}

} // namespace plinkary
