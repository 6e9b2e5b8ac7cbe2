/*
 * Turns a local change into a backend request and a push message. A stored header decides the
 * path: without one, a turn creates the backend's copy, and the reply supplies the header; with
 * one, the turn is submitted under the header's version, and the reply advances that version for
 * the next submit. Replies find their match again by id, and `_submits` remembers the latest
 * request of each match so that a resend does not duplicate one still under way.
 */
#include "matches/sync/TurnSender.h"

#include "backend/requests/MatchRequests.h"
#include "backend/requests/PushRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/saves/GameData.h"
#include "matches/manager/Opponent.h"
#include "matches/notifications/MatchMessage.h"
#include "matches/sync/PlayerDetails.h"
#include "round/match/UserMatch.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void TurnSender::SendWithdrawal(const MatchPtr& match) {
    if (HeaderOf(match->id)) {
        // The request is recorded like a turn, so Resend also waits while a withdrawal is under
        // way.
        _submits[match->id] = _brainCloud->Request(std::make_shared<UpdateMatchSummaryData>(match));
        PushNotification(*match);
    }
}

void TurnSender::Resend(const MatchPtr& match) {
    // The entry is a weak pointer: it locks to null when nothing was sent for this match or the
    // request object is gone. `operator[]` adds an empty entry for a new id, which leads to the
    // same result.
    const SchedulePtr latest = _submits[match->id].lock();
    if (!latest || latest->IsOver()) {
        // The empty callback keeps a failure from opening the error dialog that SendTurn would
        // show.
        Send(match, {});
    }
}

void TurnSender::Send(const MatchPtr& match, OnFailure onFailure) {
    // Each turn carries the sender as they are now: the rank may have risen since the match began.
    _playerDetails.UpdatePlayerProfile(match->id);
    // The header is looked up at each send, so a first turn that failed goes through creation
    // again, while any turn after OnCreated is a submit.
    if (const auto header = HeaderOf(match->id)) {
        SubmitTurn(match, *header, std::move(onFailure));
    } else {
        CreateMatchWithInitTurn(match, std::move(onFailure));
    }
}

void TurnSender::CreateMatchWithInitTurn(const MatchPtr& match, OnFailure onFailure) {
    // The `plinkary::` prefix is needed because this method has the same name as the request type
    // and hides it inside the class.
    const auto request = std::make_shared<plinkary::CreateMatchWithInitTurn>(match, OpponentId(*match));
    // The reply handler holds the id instead of the match, because the match may have been removed
    // from the store by the time the reply comes.
    request->OnSuccess.Connect(this, [this, id = match->id](const BC_MatchData& created) { OnCreated(id, created); });
    request->OnFailure.Connect(std::move(onFailure));
    PushNotification(*match);
    _submits[match->id] = _brainCloud->Request(request);
}

void TurnSender::SubmitTurn(const MatchPtr& match, const CloudMatchData& header, OnFailure onFailure) {
    const auto request =
        std::make_shared<plinkary::SubmitTurn>(match, match->GetCurrentTurnPlayer(), header.matchId, header.ownerId);
    // The request carries the last version this device heard of, kept current by OnSubmitted.
    request->version = header.version;
    request->OnSuccess.Connect(this,
                               [this, id = match->id](const BC_SubmitTurn& reply) { OnSubmitted(id, reply.version); });
    request->OnFailure.Connect(std::move(onFailure));
    _submits[match->id] = _brainCloud->Request(request);
    PushNotification(*match);
}

void TurnSender::OnCreated(const std::string& matchId, const BC_MatchData& created) const {
    const auto stored = _gameData->GetProfileData<UserMatch>();
    // A match deleted while its creation was under way must not leave a header behind.
    if (stored->FindMatch(matchId)) {
        stored->cloudMatches[matchId] = created.CreateCloudMatchData();
        // The header has to be stored first, since this call reads it. Saving last puts header and
        // profiles into the same save.
        _playerDetails.UpdatePlayerProfile(matchId);
        stored->Save();
    }
}

void TurnSender::OnSubmitted(const std::string& matchId, std::uint64_t version) const {
    // The version only moves forward. With 5 stored, a reply of 7 is kept and saved, while a
    // repeated 5 or a late 4 changes nothing.
    if (const auto header = HeaderOf(matchId); header && version > header->version) {
        header->version = version;
        _gameData->GetProfileData<UserMatch>()->Save();
    }
}

void TurnSender::PushNotification(const MatchData& match) const {
    const MatchMessage message = MatchMessage::ToOpponent(match, *_localization);
    // Title and body go out twice, once in the alert and once in the custom data beside the match
    // id. The request's outcome is not followed, so a failed push does not affect the turn.
    _brainCloud->Request(std::make_shared<SendNormalizedPushNotification>(
        OpponentId(match), SendNormalizedPushNotification::AlertContent{.body = message.body, .title = message.title},
        SendNormalizedPushNotification::CustomData{.system = MatchMessage::KEY_SYSTEM,
                                                   .matchId = message.matchId,
                                                   .title = message.title,
                                                   .body = message.body,
                                                   .multiplayerVersion = match.multiplayerVersion,
                                                   .avatarUrl = message.avatarUrl}));
}

void TurnSender::ShowError(const std::string& error) const {
    _uiManager->Show<StandardInformationDialog>(StandardInformation::MakeOk("Error", error));
}

// Null when the match has no header. OnSubmitted writes the new version through this pointer
// before it saves.
std::shared_ptr<CloudMatchData> TurnSender::HeaderOf(const std::string& matchId) const {
    return _gameData->GetProfileData<UserMatch>()->FindCloudMatch(matchId);
}

} // namespace plinkary
