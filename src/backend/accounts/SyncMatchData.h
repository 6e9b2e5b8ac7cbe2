#pragma once

#include <string>

namespace plinkary {

class UserMatch;

/// Hands a player's part in every match to another id, for a profile that moves to another account.
void SyncMatchData(UserMatch& userMatch, const std::string& oldId, const std::string& newId);

} // namespace plinkary
