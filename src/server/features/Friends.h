#pragma once

namespace plinkary::server {

class Dispatcher;

/// Friend lists. Friendship is always mutual.
void AddFriendOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
