/*
 * Keeps logins in one map from a random id to a player and an expiry, which every successful
 * Resume pushes forward. Nothing here locks, so calls must not overlap; the dispatcher resumes
 * sessions under its mutex.
 */
#include "server/accounts/Sessions.h"

#include "foundation/crypto/Tokens.h"

namespace plinkary::server {
namespace {

constexpr std::chrono::hours sweepInterval{1};

} // namespace

std::string Sessions::Open(std::string playerId, Instant now) {
    // Lapsed sessions are dropped here, at most once an hour. Until then Resume's own expiry check
    // keeps them from being used.
    if (now >= _nextSweep) {
        std::erase_if(_sessions, [now](const auto& entry) { return entry.second.expiresAt <= now; });
        _nextSweep = now + sweepInterval;
    }
    std::string sessionId = RandomToken();
    _sessions[sessionId] = {std::move(playerId), now + idleLimit};
    return sessionId;
}

std::optional<std::string> Sessions::Resume(const std::string& sessionId, Instant now) {
    const auto found = _sessions.find(sessionId);
    if (found == _sessions.end() || found->second.expiresAt <= now) {
        return std::nullopt;
    }
    found->second.expiresAt = now + idleLimit;
    return found->second.playerId;
}

void Sessions::CloseAllOf(const std::string& playerId) {
    std::erase_if(_sessions, [&](const auto& entry) { return entry.second.playerId == playerId; });
}

} // namespace plinkary::server
