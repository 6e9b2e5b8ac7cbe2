#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class BrainCloudRequest;
class BrainCloudSystem;
class GameData;
class ITextSource;
class PVGameDatabase;
class TimeSystem;

/// After each login or reconnect: keeps the player findable by matchmaking, and tells other services who plays.
class LoginFollowUp final : public Component {
    void Awake() override;
    void OnRequestSuccess(const BrainCloudRequest& request, const std::string& jsonResponse);

    void PublishAttributes();
    void EnableMatchMakingWhenDue();
    void IdentifyPlayer();
    std::string GetMultiplayerRankedId() const;

    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<ITextSource> _localization{this};
    Inject<TimeSystem> _timeSystem{this};
};

} // namespace plinkary
