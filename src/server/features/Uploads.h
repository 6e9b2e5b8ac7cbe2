#pragma once

namespace plinkary::server {

class Dispatcher;

/// Files that a player stores, such as the play-test logs.
void AddUploadOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
