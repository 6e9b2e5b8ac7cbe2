#pragma once

namespace plinkary::server {

class Dispatcher;

/// The documents of which each player has one: the profile, its public summary and the inventory delta.
void AddSingletonOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
