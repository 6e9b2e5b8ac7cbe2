#pragma once

#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"

#include <cerrno>
#include <string>

namespace plinkary {

/// While it lives, the disk has no room: every write fails as a full disk fails it, and reads still work. Files whose
/// names hold `spared` are still written, as a full disk still takes the overwriting of bytes that a file already has.
/// What was written before has reached the disk first, so that only later writes meet the full disk.
inline Files::ScopedFault FullDisk(std::string spared = {}) {
    FailedWrites::Get().WaitForSyncs();
    return Files::ScopedFault(
        [spared = std::move(spared)](Files::Operation step, const std::filesystem::path& file) {
            return step != Files::Operation::Read && (spared.empty() || !Contains(file.filename().string(), spared));
        },
        ENOSPC);
}

/// What the game keeps for a held grant, which a full disk still takes.
inline constexpr char heldGrantsFile[] = ".held-grants";

} // namespace plinkary
