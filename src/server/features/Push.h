#pragma once

namespace plinkary::server {

class Dispatcher;

/// Push messages, which wait in an inbox for each registered device until it collects them.
void AddPushOperations(Dispatcher& dispatcher);

} // namespace plinkary::server
