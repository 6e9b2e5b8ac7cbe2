#pragma once

#include <string>
#include <string_view>

namespace plinkary::server {

/// The form in which a long random secret is stored and looked up.
std::string Digest(std::string_view secret);
/// The form in which a secret that a person chose is stored. Slow on purpose.
std::string HashPassphrase(std::string_view passphrase, std::string_view salt);

} // namespace plinkary::server
