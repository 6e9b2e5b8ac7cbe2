#pragma once

#include "server/ServerTime.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace plinkary::server {

/// Who is logged in. Sessions live in memory only: after a restart every game reconnects by itself.
class Sessions {
public:
    static constexpr std::chrono::hours idleLimit{24};

    /// Returns the new session's secret id.
    std::string Open(std::string playerId, Instant now);
    /// The session's player. Each use starts the idle time afresh.
    std::optional<std::string> Resume(const std::string& sessionId, Instant now);
    void CloseAllOf(const std::string& playerId);

private:
    struct Session {
        std::string playerId;
        Instant expiresAt;
    };

    std::unordered_map<std::string, Session> _sessions;
    Instant _nextSweep;
};

} // namespace plinkary::server
