/*
 * Writes the player's three cloud singletons. Each request builds its JSON from the current
 * records when it is sent, not when the batch is made, so a restore placed at the front can still
 * repair what gets uploaded. After a write, the profile and the inventory delta store their new
 * version locally, which is what the download side later compares.
 */
#include "backend/cloud/ProfileUpload.h"

#include "backend/cloud/ProfileDownload.h"
#include "backend/requests/ReplyReader.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "core/inventory/UserInventory.h"
#include "core/player/AccountRecords.h"
#include "core/saves/GameData.h"
#include "core/state/Locator.h"
#include "foundation/json/Credentials.h"
#include "foundation/json/Json.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {
namespace {

constexpr int anyVersion = -1;

} // namespace

RequestList ProfileUpload() {
    RequestList upload{std::make_shared<UpdateSingleton>(), std::make_shared<UpdateSingletonSummary>(),
                       std::make_shared<UpdateSingletonInventoryDelta>()};
    // The restore must be first in the list, or the damaged records would be written before they
    // are recovered.
    if (const GameData* saves = Locator<GameData>::Instance(); saves && saves->HasLostRecords()) {
        upload.insert(upload.begin(), std::make_shared<RestoreLostRecords>());
    }
    return upload;
}

// The records keep their tokens on the device; the cloud copy goes without them.
void UpdateSingleton::Request(IBackendClient& client) {
    Json profile = ToJsonValue(_gameData->CurrentProfile(), JsonExtensions::setting);
    EraseCredentials(profile);
    client.UpdateSingleton(BrainCloudSystem::KEY_PROFILE, JsonExtensions::ToBraincloudJson(DumpJson(profile)),
                           BrainCloudSystem::ACL_PRIVATE_OWNER, anyVersion, Reply());
}

void UpdateSingleton::Success(const std::string& jsonResponse) {
    // Counting our own uploads would fall behind once another device writes, and this copy would then look newer.
    const auto written = ReadReplyData<BC_Response_Update_Entity>(jsonResponse);
    const auto record = _gameData->GetProfileData<UserBrainCloud>();
    // If the record holds 7 and another device has since written 9, this write may come back as
    // 10. The reply gives that number, while counting would give 8. The count serves only when the
    // reply can't be read.
    record->dataVersion = written ? written->version : record->dataVersion + 1;
    record->Save();
    OnSuccess.Emit();
}

void UpdateSingletonSummary::Request(IBackendClient& client) {
    const std::string summary =
        JsonExtensions::ToJson(_gameData->CurrentProfile(), JsonExtensions::updateSummaryJsonSetting);
    client.UpdateSingleton(BrainCloudSystem::KEY_SUMMARY, summary, BrainCloudSystem::ACL_READ_ONLY, anyVersion,
                           Reply());
}

void UpdateSingletonInventoryDelta::Request(IBackendClient& client) {
    // A version above 0 means the entity is known to exist. Writing it again would replace its
    // pending changes with zeros, so the request hands over to the next one without sending
    // anything.
    if (_gameData->GetProfileData<UserInventory>()->deltaVersion > 0) {
        System().NextRequest(shared_from_this());
        return;
    }
    UserInventoryDelta delta;
    for (const auto& item : _database->Get<VirtualGoods>()->virtualGoods) {
        delta.inventoryDeltaValues[item->id] = 0;
    }
    client.UpdateSingleton(BrainCloudSystem::KEY_INVENTORY_DELTA, JsonExtensions::ToJson(delta),
                           BrainCloudSystem::ACL_PRIVATE_OWNER, anyVersion, Reply());
}

void UpdateSingletonInventoryDelta::Success(const std::string&) {
    const auto inventory = _gameData->GetProfileData<UserInventory>();
    // The first creation moves the version from 0 to 1, and from then on `Request` takes the skip
    // path.
    ++inventory->deltaVersion;
    inventory->Save();
    OnSuccess.Emit();
}

} // namespace plinkary
