#pragma once

namespace plinkary::server {

class Dispatcher;

/// Finding opponents among the players who want to be found.
void AddMatchmakingOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
