#pragma once

namespace plinkary::server {

class Dispatcher;

/// Asynchronous matches. The server knows who plays and which version is current; the rules are the game's.
void AddMatchOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
