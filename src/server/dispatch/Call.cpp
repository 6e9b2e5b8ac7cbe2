/*
 * PlayerArgument refuses the call with 404 when its id has no row in the players table, while
 * PlayerExists leaves that decision to its caller.
 */
#include "server/dispatch/Call.h"

namespace plinkary::server {

std::string Call::PlayerArgument(const char* name) const {
    std::string playerId = arguments.Text(name);
    if (!PlayerExists(playerId)) {
        throw Refusal::NotFound("There is no such player");
    }
    return playerId;
}

bool Call::PlayerExists(std::string_view playerId) const {
    return database.Exists("SELECT 1 FROM players WHERE id = ?", {playerId});
}

} // namespace plinkary::server
