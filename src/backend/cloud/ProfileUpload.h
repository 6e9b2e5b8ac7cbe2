#pragma once

#include "backend/scheduler/BrainCloudRequest.h"

namespace plinkary {

class GameData;
class PVGameDatabase;

/// The batch that brings all three cloud copies up to date: `_brainCloud->Request(ProfileUpload())`.
RequestList ProfileUpload();

/// Writes one of the player's singletons whole, over whichever version is there.
class SingletonWrite : public NotifyingRequest {
protected:
    Inject<GameData> _gameData{this};
};

/// Writes "profile": every record that may leave the device, for the player's eyes only.
class UpdateSingleton final : public SingletonWrite {
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;
};

/// Writes "summary": the records that other players may read.
class UpdateSingletonSummary final : public SingletonWrite {
    void Request(IBackendClient& client) override;
};

/// Creates "inventory_delta", with no change to any item. It skips itself once that is done.
class UpdateSingletonInventoryDelta final : public SingletonWrite {
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
