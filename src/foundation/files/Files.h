#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations. What they create is private to the user; failures throw std::filesystem::filesystem_error.
namespace plinkary::Files {

std::string Read(const std::filesystem::path& path);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryRead(const std::filesystem::path& path);

/// Whatever happens, the file holds either its old bytes or all the new ones. Missing folders are created.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// A file that a write has put in place: every reader sees its bytes, and so does the next start after the process is
/// killed, but a power cut may still take them until `Sync` has run.
class UnsyncedFile {
public:
    UnsyncedFile(int descriptor, std::filesystem::path path);
    ~UnsyncedFile();
    UnsyncedFile(UnsyncedFile&& other) noexcept;
    UnsyncedFile& operator=(UnsyncedFile&& other) noexcept;

    /// Waits until the bytes that were written, and the file's name, are on the disk. Callable from any thread.
    void Sync() const;
    const std::filesystem::path& Path() const { return _path; }

private:
    int _descriptor;
    std::filesystem::path _path;
};

/// The same as `WriteAtomically`, but the wait for the disk is left to the caller, who may sync on another thread.
UnsyncedFile WriteAtomicallyUnsynced(const std::filesystem::path& path, std::string_view bytes);
/// Adds to the end of the file, creating it. On failure the file keeps its old length.
void Append(const std::filesystem::path& path, std::string_view bytes);
/// Writes over bytes that the file already has, without changing its length: it needs no new room on the disk. Fails
/// for a missing file, or one too short. A write cut short may leave the range part old, part new. Unless `durable`,
/// the bytes survive a kill of the process but not a power cut.
void OverwriteInPlace(const std::filesystem::path& path, std::uintmax_t offset, std::string_view bytes,
                      bool durable = true);
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
/// Replaces a file at `to`. Both paths must be on one volume.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes a file, or a folder with its contents. False when there was nothing.
bool Remove(const std::filesystem::path& path);
/// For a file that only grows, such as a log, so that it never fills the disk: once it holds more than `maxBytes`,
/// it becomes the one copy kept beside it (".old", replacing the one before), and the next line starts a new file.
/// Failures are ignored: the file then grows on.
void SetAsideWhenLarger(const std::filesystem::path& path, std::uintmax_t maxBytes);

/// Creates the folder and its missing parents. Folders that exist keep their permissions.
void CreatePrivateDirectory(const std::filesystem::path& path);
/// Takes every permission of the group and of others from the file, or from the folder and all it holds, so that
/// what an earlier build or the user made is private too. Links are not followed. Failures are ignored.
void MakePrivate(const std::filesystem::path& path);
/// Why nothing can be written in the folder, or an empty text when it can be. A missing folder is created, private.
/// Permission bits do not tell (a read-only mount or a kernel folder may look writable), so a file is made and removed.
std::string WriteProblem(const std::filesystem::path& folder);
/// The files directly in a folder, sorted, without hidden ones. None when the folder is missing.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// Whether a name from outside can be used as one path component without leading elsewhere.
bool IsPlainName(std::string_view name);

enum class Operation { Read, CreateDirectory, Open, Write, Sync, Rename, Remove };

/// For tests: while it exists, every step for which `shouldFail` answers true fails with `error` (an errno value),
/// an I/O error unless told otherwise.
class ScopedFault {
public:
    using Predicate = std::function<bool(Operation, const std::filesystem::path&)>;

    explicit ScopedFault(Predicate shouldFail, int error = 0);
    ~ScopedFault();
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

private:
    Predicate _previous;
    int _previousError;
};

} // namespace plinkary::Files
