/*
 * Fetches the player's matches from the backend and merges each into the stored ones. Merge
 * deletes, skips or adds a fetched match, or passes it to MergeInto, where the verdict of
 * MergeRules decides which side wins. The cloud headers, stored by match id, tie a local match to
 * its backend copy, and their absence tells ResendFirstTurns what may still need sending.
 */
#include "matches/sync/MatchFetcher.h"

#include "backend/players/LocalCache.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/MatchRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "foundation/Log.h"
#include "foundation/time/DeviceClock.h"
#include "matches/manager/MatchManager.h"
#include "matches/manager/Opponent.h"
#include "matches/sync/MergeRules.h"
#include "matches/sync/PlayerDetails.h"
#include "matches/sync/TurnSender.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"

namespace plinkary {

std::shared_ptr<FindMatches> MatchFetcher::FetchAllMatches() {
    auto request = std::make_shared<FindMatches>();
    // Connected before the request is handed over, so that its answer cannot be missed.
    request->OnSuccess.Connect(this, &MatchFetcher::OnFetchSuccess);
    _brainCloud->Request(request);
    return request;
}

// Tells whether the last fetch is recent enough to do without another. Only a successful fetch
// sets _lastFetch, so a failed one does not count, and ignoreLocalCache makes the answer false at
// any age.
bool MatchFetcher::Fetched() const {
    return !_userInfoManager->GetLocalCache()->ignoreLocalCache &&
           DeviceClock::Now() - _lastFetch < _database->Get<GeneralConfig>()->GetCacheMatchDataTime();
}

void MatchFetcher::OnFetchSuccess(const std::vector<BC_MatchData>& fetchedMatches) {
    for (const BC_MatchData& fetched : fetchedMatches) {
        Merge(fetched);
    }
    _playerDetails.UpdateIfNeeded();
    _manager.SaveUserMatch();
    // Runs after the merge, so that ages are judged by the fetched state, and before the
    // resending, so that removed matches are not sent again.
    _cleanUp.CheckInactiveMatchForRemove();
    ResendFirstTurns();
    // Set before the signal, so that a listener asking Fetched sees this fetch.
    _lastFetch = DeviceClock::Now();
    _manager.onFetchSuccess.Emit();
}

void MatchFetcher::Merge(const BC_MatchData& fetched) {
    if (fetched.summary && !fetched.summary->GetUserPlayer()) {
        DeleteAtBackend(fetched);
        return;
    }
    // The summary can be missing. Such a match has to fail IsWellFormed, since the branches after
    // it read the summary; the warning uses matchId for the same reason.
    const MatchPtr local = fetched.summary ? _manager.FindMatch(fetched.summary->id) : nullptr;
    if (!MergeRules::IsWellFormed(fetched) || (local && !IsSameMatch(*local, fetched))) {
        Log::Warning("Skipping the malformed match {}", fetched.matchId);
    } else if (local) {
        MergeInto(local, fetched);
    } else {
        _manager.userMatch()->matches.push_back(fetched.summary);
        TakeHeader(fetched);
    }
}

void MatchFetcher::MergeInto(const MatchPtr& local, const BC_MatchData& fetched) {
    using enum MergeRules::Verdict;
    const MatchPtr& cloud = fetched.summary;
    const auto verdict = MergeRules::Decide(*local, *cloud);
    if (verdict == KeepLocal) {
        return;
    }
    // Each verdict but KeepLocal takes the header, even when the local side is the one to be sent.
    TakeHeader(fetched);

    if (verdict == ResendTurn || verdict == ResendWithdrawal) {
        // The backend takes no more turns once the opponent has completed the match.
        if (fetched.status.status != "completed") {
            _sender.Resend(local);
        }
        return;
    }
    if (verdict == TakeCloudWithLocalRounds) {
        // Must come before ProcessSync, which then gets the cloud's match with the local rounds in
        // it.
        cloud->rounds = local->rounds;
    }
    _manager.ProcessSync(local, cloud);
    // Only the owner sends this, so the two players do not both complete the same match from here.
    if (cloud->isOver() && fetched.ownerId == LocalPlayerId()) {
        _brainCloud->Request(std::make_shared<CompleteMatch>(fetched.ownerId, fetched.matchId));
    }
}

// With a header the backend ids must agree. Without one the local match has no known backend copy,
// so a fetched match is accepted only if this player owns it.
bool MatchFetcher::IsSameMatch(const MatchData& local, const BC_MatchData& fetched) const {
    const auto header = _manager.userMatch()->FindCloudMatch(local.id);
    return header ? header->matchId == fetched.matchId : fetched.ownerId == LocalPlayerId();
}

void MatchFetcher::TakeHeader(const BC_MatchData& fetched) const {
    _manager.userMatch()->cloudMatches[fetched.summary->id] = fetched.CreateCloudMatchData();
}

void MatchFetcher::DeleteAtBackend(const BC_MatchData& fetched) const {
    Log::Error("Delete cloud match: {}", fetched.summary->id);
    _brainCloud->Request(std::make_shared<DeleteMatch>(fetched.ownerId, fetched.matchId))
        ->SetOnSuccess([] { Log::Error("delete success"); })
        .SetOnFailure([] { Log::Error("delete fail"); });
}

// Covers matches still waiting for the opponent that have no cloud header. It relies on the merge
// having stored the headers of newly fetched matches, which are therefore passed over.
void MatchFetcher::ResendFirstTurns() const {
    const auto stored = _manager.userMatch();
    for (const MatchPtr& match : stored->matches) {
        if (!stored->FindCloudMatch(match->id) && !match->isOver() && IsWaitingForOpponent(*match) &&
            _userInfoManager->IsNormalPlayer(OpponentId(*match))) {
            _sender.Resend(match);
        }
    }
}

} // namespace plinkary
