#pragma once

#include <memory>

namespace plinkary::server {

class Dispatcher;
class SignInLimits;

/// Logging in, attaching an identity, and a player's own name, picture and attributes.
void AddAccountOperations(Dispatcher& dispatcher, std::shared_ptr<SignInLimits> limits);

} // namespace plinkary::server
