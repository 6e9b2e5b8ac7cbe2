#pragma once

namespace plinkary::server {

class Dispatcher;

/// Messages from one player to another, kept until the recipient deletes them.
void AddEventOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
