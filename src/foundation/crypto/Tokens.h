#pragma once

#include "foundation/text/Encoding.h"

namespace plinkary {

/// These come from the system's secure generator, so the game's seed does not affect them.
Bytes RandomBytes(std::size_t count);
/// `byteCount` random bytes in hexadecimal.
std::string RandomToken(std::size_t byteCount = 32);
/// A random GUID in its 36-character lower-case form.
std::string NewGuid();

} // namespace plinkary
