#pragma once

#include "foundation/files/Files.h"

#include <cerrno>

namespace plinkary {

/// While it lives, the disk has no room: every write fails as a full disk fails it, and reads still work.
inline Files::ScopedFault FullDisk() {
    return Files::ScopedFault(
        [](Files::Operation step, const std::filesystem::path&) { return step != Files::Operation::Read; }, ENOSPC);
}

} // namespace plinkary
