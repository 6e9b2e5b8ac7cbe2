#pragma once

#include "server/ServerTime.h"
#include "server/accounts/Sessions.h"
#include "server/dispatch/Arguments.h"
#include "server/dispatch/Refusal.h"
#include "server/storage/Database.h"

#include <string>
#include <string_view>

namespace plinkary::server {

/// Everything that an operation works with.
struct Call {
    Database& database;
    Sessions& sessions;
    std::string_view appId;
    /// The address that the call came from; empty inside the game's own process.
    std::string_view peer;
    Arguments arguments;
    Instant now;
    /// The player of the session; empty in an operation that needs none.
    std::string caller;
    /// What the operation's preparation gave, or null.
    Json prepared;

    /// An argument that must name an existing player.
    std::string PlayerArgument(const char* name) const;
    bool PlayerExists(std::string_view playerId) const;
};

} // namespace plinkary::server
