/*
 * Goes through the stored matches and clears out those that are finished or idle, by limits read
 * anew on each pass. A finished match goes by count or by age. An idle unfinished one is removed
 * if no round was completed, and otherwise gets a leaver and stays stored. Each removal or
 * settlement is saved at once.
 */
#include "matches/sync/MatchCleanUp.h"

#include "backend/requests/MatchRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/time/TimeSystem.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "matches/gameover/GameOverRewards.h"
#include "matches/manager/MatchManager.h"
#include "round/match/UserMatch.h"

namespace plinkary {

namespace {

// The values here apply as long as the preferences hold none of their own.
struct Limits {
    int finishedMatches = 15;
    float days = 7;
    float daysOnceShown = 1;
};

/// Writes them back too, so that a tester finds the keys.
Limits ReadLimits() {
    Preferences& preferences = Preferences::Get();
    const auto readDays = [&](const char* key, float& days) {
        // `days` goes in as the default and comes out as the value in force.
        days = preferences.GetFloat(key, days);
        preferences.SetFloat(key, days);
    };
    Limits limits;
    limits.finishedMatches = preferences.GetInt(MatchCleanUp::MAX_COMPLETED_MATCH_KEY, limits.finishedMatches);
    preferences.SetInt(MatchCleanUp::MAX_COMPLETED_MATCH_KEY, limits.finishedMatches);
    readDays(MatchCleanUp::MAX_DAY_TO_REMOVE_COMPLETED_MATCH_KEY, limits.days);
    readDays(MatchCleanUp::MAX_DAY_TO_REMOVE_COMPLETED_MATCH_AFTER_CLAIM_REWARD_KEY, limits.daysOnceShown);
    preferences.Save();
    return limits;
}

} // namespace

void MatchCleanUp::CheckInactiveMatchForRemove() const {
    const Limits limits = ReadLimits();
    int finished = 0;
    // The order matters for the count below: the newest finished matches use up the allowance
    // first, so the surplus is the oldest.
    for (const MatchPtr& match : NewestFirst(_manager.userMatch()->matches)) {
        const double days = (TimeSystem::Now() - match->updatedTime).TotalDays();
        const auto userMatch = _manager.GetUserMatch(match->id);
        const bool isShown = userMatch->endGameShown;
        if (match->isOver()) {
            // Rewards not yet collected keep a match past the count; only its age removes it then.
            const bool isSurplus =
                ++finished > limits.finishedMatches && DueGameOverRewards(match->GetResult(), *userMatch).empty();
            // A match whose end was shown goes at exactly 1 day by default; one not yet shown
            // stays at exactly 7 and goes after that.
            if (isSurplus || days > limits.days || (isShown && days >= limits.daysOnceShown)) {
                Remove(*match, isSurplus ? "finished, beyond the newest kept" : "finished long ago");
            }
        } else if (days > limits.days && match->TotalRoundComplete() > 0) {
            DeclareAbandoned(*match);
        } else if (days > limits.days) {
            Remove(*match, "no round completed");
        }
    }
}

void MatchCleanUp::DeclareAbandoned(MatchData& match) const {
    // The player whose turn it was is the one who left. The new updatedTime restarts the match's
    // age, so the next pass does not find it past the limits at once.
    match.leaver = match.GetCurrentTurnPlayer();
    match.updatedTime = TimeSystem::Now();
    _manager.SaveUserMatch();
}

void MatchCleanUp::Remove(const MatchData& match, std::string_view reason) const {
    const auto stored = _manager.userMatch();
    // Looked up before the deletion, as the request needs the header's ids. A match without a
    // header is deleted only locally.
    if (const auto header = stored->FindCloudMatch(match.id)) {
        _brainCloud->Request(std::make_shared<CompleteMatch>(header->ownerId, header->matchId));
    }
    Log::Error("DELETE MATCH: {} ({}, last changed {})", match.id, reason, match.updatedTime.ToString());
    stored->DeleteMatch(match.id);
    stored->Save();
}

} // namespace plinkary
