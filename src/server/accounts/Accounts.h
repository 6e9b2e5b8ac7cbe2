#pragma once

namespace plinkary::server {

class Dispatcher;

/// Logging in, attaching an identity, and a player's own name, picture and attributes.
void AddAccountOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
