#include "backend/requests/MatchRequests.h"

#include "backend/requests/ReplyReader.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/saves/GameData.h"
#include "platform/backend/IBackendClient.h"
#include "round/match/UserMatch.h"

namespace plinkary {
namespace {

struct CreateMatchPlayer {
    PV_RECORD(CreateMatchPlayer, (), platform, id)

    std::string platform = "BC";
    std::string id;
};

MatchTurn LaterTurn(const MatchData& match, std::string nextPlayer) {
    return {.nextPlayer = std::move(nextPlayer),
            .jsonSummary = JsonExtensions::ToJson(match),
            .jsonStatistics = R"({"statsName":"statValue"})"};
}

} // namespace

void CreateMatchWithInitTurn::Request(IBackendClient& client) {
    std::vector<CreateMatchPlayer> opponents;
    for (const auto& player : _matchData->players) {
        if (player->id.empty()) {
            EventFailure({400, BackendReason::Malformed, "Profile ID empty"});
            return;
        }
        opponents.push_back({.id = player->id});
    }
    const MatchTurn turn{.nextPlayer = _nextPlayer, .jsonSummary = JsonExtensions::ToJson(*_matchData)};
    client.CreateMatchWithInitialTurn(Serialize(opponents), turn, Reply());
}

bool CreateMatchWithInitTurn::Read(const std::string& jsonResponse) {
    _created = ReadReplyData<BC_Response<BC_MatchData>>(jsonResponse);
    return _created != nullptr;
}

void SubmitTurn::Request(IBackendClient& client) {
    client.SubmitTurn({_ownerId, _matchId}, version, LaterTurn(*_matchData, _nextPlayer), Reply());
}

bool SubmitTurn::Read(const std::string& jsonResponse) {
    _submitted = ReadReplyData<BC_Response<BC_SubmitTurn>>(jsonResponse);
    return _submitted != nullptr;
}

void UpdateMatchSummaryData::Request(IBackendClient& client) {
    const auto header = _gameData->GetProfileData<UserMatch>()->FindCloudMatch(_matchData->id);
    if (!header) {
        // The match was deleted while this request waited.
        System().NextRequest(shared_from_this());
        return;
    }
    client.SubmitTurn({header->ownerId, header->matchId}, header->version,
                      LaterTurn(*_matchData, _matchData->GetCurrentTurnPlayer()), Reply());
}

void UpdateMatchSummaryData::Success(const std::string& jsonResponse) {
    const auto userMatch = _gameData->GetProfileData<UserMatch>();
    const auto header = userMatch->FindCloudMatch(_matchData->id);
    const auto submitted = ReadReplyData<BC_Response<BC_SubmitTurn>>(jsonResponse);
    if (header && submitted && submitted->version > header->version) {
        header->version = submitted->version;
        userMatch->Save();
    }
}

void CompleteMatch::Request(IBackendClient& client) {
    client.CompleteMatch({_ownerId, _matchId}, Reply());
}

void DeleteMatch::Request(IBackendClient& client) {
    client.DeleteMatch({_ownerId, _matchId}, Reply());
}

void FindMatches::Request(IBackendClient& client) {
    client.FindMatches(Reply());
}

bool FindMatches::Read(const std::string& jsonResponse) {
    _found = ReadReplyData<BC_FindMatchResponse>(jsonResponse);
    return _found != nullptr;
}

} // namespace plinkary
