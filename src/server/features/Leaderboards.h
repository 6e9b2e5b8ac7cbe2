#pragma once

namespace plinkary::server {

class Dispatcher;

/// The global leaderboards, with one row for each player.
void AddLeaderboardOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
