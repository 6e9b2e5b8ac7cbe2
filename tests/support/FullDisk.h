#pragma once

#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"

#include <cerrno>
#include <string>

namespace plinkary {

/// What the game keeps for a held grant, which a full disk still takes.
inline constexpr char heldGrantsFile[] = ".held-grants";
/// The journal of files written together, made at start and then only overwritten, which a full disk still takes.
inline constexpr char journalFile[] = ".journal";

/// While it lives, the disk has no room: every write fails as a full disk fails it, and reads still work. Files whose
/// names hold `spared` are still written, as a full disk still takes the overwriting of bytes that a file already has;
/// so is the journal. What was written before has reached the disk first, so that only later writes meet the full disk.
inline Files::ScopedFault FullDisk(std::string spared = {}, bool journalTaken = true) {
    FailedWrites::Get().WaitForSyncs();
    return Files::ScopedFault(
        [spared = std::move(spared), journalTaken](Files::Operation step, const std::filesystem::path& file) {
            const std::string name = file.filename().string();
            return step != Files::Operation::Read && (!journalTaken || name != journalFile) &&
                   (spared.empty() || !Contains(name, spared));
        },
        ENOSPC);
}

/// A disk that was full before the start could make room for the journal: files written together go in place one by
/// one, in the frame, and a grant is refused.
inline Files::ScopedFault FullDiskWithoutJournal(std::string spared = {}) {
    return FullDisk(std::move(spared), false);
}

} // namespace plinkary
