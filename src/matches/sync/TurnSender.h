#pragma once

#include "backend/scheduler/ScheduleRequest.h"
#include "engine/Object.h"
#include "round/match/MatchData.h"

#include <map>
#include <memory>
#include <string>

namespace plinkary {

struct BC_MatchData;
class BrainCloudSystem;
struct CloudMatchData;
class GameData;
class LocalizationSystem;
class PlayerDetails;
class UIManager;

/// Takes the local player's changes to a match to the backend, each with a push message for the opponent.
class TurnSender final : public Object {
public:
    explicit TurnSender(PlayerDetails& playerDetails) : _playerDetails(playerDetails) {}

    /// The first turn creates the backend's copy. A failure is shown to the player.
    void SendTurn(const MatchPtr& match) { Send(match, {this, &TurnSender::ShowError}); }
    /// A resignation or a refusal. Nothing is sent for a match that the backend does not know.
    void SendWithdrawal(const MatchPtr& match);
    /// Sends the match as it stands, unless it is on its way already. A failure waits quietly for the next fetch.
    void Resend(const MatchPtr& match);

private:
    using OnFailure = Callback<const std::string&>;

    void Send(const MatchPtr& match, OnFailure onFailure);
    void CreateMatchWithInitTurn(const MatchPtr& match, OnFailure onFailure);
    void SubmitTurn(const MatchPtr& match, const CloudMatchData& header, OnFailure onFailure);
    void OnCreated(const std::string& matchId, const BC_MatchData& created) const;
    void OnSubmitted(const std::string& matchId, std::uint64_t version) const;
    void PushNotification(const MatchData& match) const;
    void ShowError(const std::string& error) const;
    std::shared_ptr<CloudMatchData> HeaderOf(const std::string& matchId) const;

    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<UIManager> _uiManager{this};
    Inject<LocalizationSystem> _localization{this};
    PlayerDetails& _playerDetails;
    /// The latest submit of each match, by match id.
    std::map<std::string, std::weak_ptr<ScheduleRequest>> _submits;
};

} // namespace plinkary
