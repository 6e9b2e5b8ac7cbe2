#pragma once

#include "foundation/files/Files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A second, checked copy beside a file, for what must survive a file damaged at rest.
namespace plinkary::Files {

/// Hidden, beside the file.
std::filesystem::path CopyOf(const std::filesystem::path& path);
/// Writes the copy and then the file, each atomically. The file keeps the bytes given, so readers that know nothing
/// of the copy still read it.
void WriteWithCopy(const std::filesystem::path& path, std::string_view bytes);
/// The same, leaving the syncs to the caller: the copy's first, then the file's.
std::vector<UnsyncedFile> WriteWithCopyUnsynced(const std::filesystem::path& path, std::string_view bytes);
/// What the copy holds, when it is there and whole.
std::optional<std::string> ReadCopy(const std::filesystem::path& path);
/// Removes a file and its copy. False when neither was there.
bool RemoveWithCopy(const std::filesystem::path& path);

/// Removes the unfinished files of writes that were cut short, in the folder and below, if they were begun before
/// this process started: none of them can still be under way.
void RemoveStalePartials(const std::filesystem::path& folder);

} // namespace plinkary::Files
