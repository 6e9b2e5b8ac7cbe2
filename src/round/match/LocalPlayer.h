#pragma once

#include <string>

namespace plinkary {

/// The profile id of the player on this device, from whose side matches are read. Empty before a login.
std::string LocalPlayerId();

} // namespace plinkary
