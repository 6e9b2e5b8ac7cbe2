#include "foundation/files/Copies.h"

#include "foundation/crypto/Digest.h"
#include "foundation/files/Files.h"

namespace plinkary::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t digestSize = 32;

const fs::file_time_type processStart = fs::file_time_type::clock::now();

bool IsPartial(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(".partial-") && name.size() == std::string_view(".partial-XXXXXX").size();
}

} // namespace

fs::path CopyOf(const fs::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".copy");
}

namespace {

/// The bytes and their SHA-256.
std::string CheckedCopy(const fs::path& path, std::string_view bytes) {
    std::string copy(bytes);
    copy += Sha256(bytes);
    // A folder in its place would fail every save.
    if (std::error_code error; fs::is_directory(CopyOf(path), error)) {
        Remove(CopyOf(path));
    }
    return copy;
}

/// A copy newer than the file is read instead of it: when the file was refused, its copy must not bring back bytes
/// that the writer was told did not land. A full disk still lets it go.
void DropCopy(const fs::path& path) noexcept {
    try {
        Remove(CopyOf(path));
    } catch (const std::exception&) {
    }
}

} // namespace

void WriteWithCopy(const fs::path& path, std::string_view bytes) {
    WriteAtomically(CopyOf(path), CheckedCopy(path, bytes));
    try {
        WriteAtomically(path, bytes);
    } catch (...) {
        DropCopy(path);
        throw;
    }
}

std::vector<UnsyncedFile> WriteWithCopyUnsynced(const fs::path& path, std::string_view bytes) {
    std::vector<UnsyncedFile> files;
    files.push_back(WriteAtomicallyUnsynced(CopyOf(path), CheckedCopy(path, bytes)));
    try {
        files.push_back(WriteAtomicallyUnsynced(path, bytes));
    } catch (...) {
        DropCopy(path);
        throw;
    }
    return files;
}

std::optional<std::string> ReadCopy(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(CopyOf(path), error)) {
        return std::nullopt;
    }
    std::optional<std::string> copy = TryRead(CopyOf(path));
    if (!copy || copy->size() < digestSize) {
        return std::nullopt;
    }
    const std::string_view bytes = std::string_view(*copy).substr(0, copy->size() - digestSize);
    if (Sha256(bytes) != std::string_view(*copy).substr(bytes.size())) {
        return std::nullopt;
    }
    copy->resize(bytes.size());
    return copy;
}

bool RemoveWithCopy(const fs::path& path) {
    const bool copy = Remove(CopyOf(path));
    return Remove(path) || copy;
}

void RemoveStalePartials(const fs::path& folder) {
    std::error_code walking;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, walking);
         !walking && entry != fs::recursive_directory_iterator(); entry.increment(walking)) {
        std::error_code error;
        if (IsPartial(entry->path()) && entry->is_regular_file(error) && entry->last_write_time(error) < processStart &&
            !error) {
            fs::remove(entry->path(), error);
        }
    }
}

} // namespace plinkary::Files
