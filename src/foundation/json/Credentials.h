#pragma once

#include "foundation/json/JsonFwd.h"

#include <array>
#include <string_view>

namespace plinkary {

/// The keys of the members of saved records that hold a credential: a sign-in token, or the push token that opens a
/// device's inbox. They stay on the device, and the server keeps none of them in a cloud copy.
inline constexpr std::array<std::string_view, 3> credentialKeys{"access_token", "idToken", "pushToken"};

/// Removes every member with one of those keys, at any depth. Returns whether there was one.
bool EraseCredentials(Json& document);

} // namespace plinkary
