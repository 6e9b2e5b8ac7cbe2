#pragma once

#include "backend/requests/MatchReplies.h"
#include "backend/scheduler/BrainCloudRequest.h"

namespace plinkary {

class GameData;

// A match record is written as it is when the request is issued, not as it was when the request was made.
// Every `OnFailure` here carries the error's text.

/// Creates the backend's copy of a match whose first turn has been played.
class CreateMatchWithInitTurn final : public BrainCloudRequest {
public:
    CreateMatchWithInitTurn(std::shared_ptr<MatchData> matchData, std::string nextPlayer)
        : _matchData(std::move(matchData)), _nextPlayer(std::move(nextPlayer)) {}

    Signal<const BC_MatchData&> OnSuccess;
    Signal<const std::string&> OnFailure;

private:
    void Request(IBackendClient& client) override;
    bool Read(const std::string& jsonResponse) override;
    void Success(const std::string&) override { OnSuccess.Emit(*_created); }
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure.jsonError); }

    std::shared_ptr<MatchData> _matchData;
    std::string _nextPlayer;
    std::shared_ptr<BC_MatchData> _created;
};

/// Writes a turn. On a stale `version` neither signal is raised; only `ScheduleRequest::IsOver` tells.
class SubmitTurn final : public BrainCloudRequest {
public:
    SubmitTurn(std::shared_ptr<MatchData> matchData, std::string nextPlayer, std::string matchId, std::string ownerId)
        : _matchData(std::move(matchData)),
          _nextPlayer(std::move(nextPlayer)),
          _matchId(std::move(matchId)),
          _ownerId(std::move(ownerId)) {}

    std::uint64_t version = 0;
    Signal<const BC_SubmitTurn&> OnSuccess;
    Signal<const std::string&> OnFailure;

private:
    void Request(IBackendClient& client) override;
    bool Read(const std::string& jsonResponse) override;
    void Success(const std::string&) override { OnSuccess.Emit(*_submitted); }
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure.jsonError); }

    std::shared_ptr<MatchData> _matchData;
    std::string _nextPlayer;
    std::string _matchId;
    std::string _ownerId;
    std::shared_ptr<BC_SubmitTurn> _submitted;
};

/// Rewrites a match without passing the turn, by its stored header, which then takes the new version.
class UpdateMatchSummaryData final : public BrainCloudRequest {
public:
    explicit UpdateMatchSummaryData(std::shared_ptr<MatchData> matchData) : _matchData(std::move(matchData)) {}

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string& jsonResponse) override;

    Inject<GameData> _gameData{this};
    std::shared_ptr<MatchData> _matchData;
};

/// Closes a match for turns and takes it off the player's list.
class CompleteMatch final : public BrainCloudRequest {
public:
    CompleteMatch(std::string ownerId, std::string matchId)
        : _ownerId(std::move(ownerId)), _matchId(std::move(matchId)) {}

    /// With the backend's match id.
    Signal<const std::string&> OnSuccess;
    Signal<const std::string&> OnFailure;

private:
    void Request(IBackendClient& client) override;
    void Success(const std::string&) override { OnSuccess.Emit(_matchId); }
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure.jsonError); }

    std::string _ownerId;
    std::string _matchId;
};

class DeleteMatch final : public BrainCloudRequest {
public:
    DeleteMatch(std::string ownerId, std::string matchId)
        : _ownerId(std::move(ownerId)), _matchId(std::move(matchId)) {}

private:
    void Request(IBackendClient& client) override;

    std::string _ownerId;
    std::string _matchId;
};

/// Lists the player's matches.
class FindMatches final : public BrainCloudRequest {
public:
    Signal<const std::vector<BC_MatchData>&> OnSuccess;
    Signal<const std::string&> OnFailure;

private:
    void Request(IBackendClient& client) override;
    bool Read(const std::string& jsonResponse) override;
    void Success(const std::string&) override { OnSuccess.Emit(_found->results); }
    void Failure(const BackendFailure& failure) override { OnFailure.Emit(failure.jsonError); }

    std::shared_ptr<BC_FindMatchesData> _found;
};

} // namespace plinkary
