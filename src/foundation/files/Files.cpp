/*
 * Carries out whole-file operations with POSIX calls and std::filesystem, turning failures into
 * filesystem_error. A replacing write goes to a temporary file in the target's folder, is synced
 * where asked, and is then renamed over the target, so readers see the old file or the new one.
 * Most steps first ask CheckFault, which lets a ScopedFault make them fail through the same paths
 * as real errors. That fault is the only shared state, and a mutex guards it.
 */
#include "foundation/files/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plinkary::Files {
namespace {

namespace fs = std::filesystem;

// Guards both `fault` and `faultError`, which are set and restored as a pair.
std::mutex faultMutex;
ScopedFault::Predicate fault;
int faultError = EIO;

// The default argument reads errno at the moment of the call, so call this straight after the step
// that failed, before anything else can change errno.
[[noreturn]] void Fail(const char* what, const fs::path& path, int error = errno) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Copies the predicate and unlocks before calling it: a predicate that itself used a file
// operation would otherwise wait for its own lock.
void CheckFault(Operation operation, const fs::path& path) {
    std::unique_lock lock(faultMutex);
    const ScopedFault::Predicate shouldFail = fault;
    const int error = faultError;
    lock.unlock();
    if (shouldFail && shouldFail(operation, path)) {
        Fail("Injected fault", path, error);
    }
}

/// An open file, closed on leaving the scope.
class Descriptor {
public:
    // When this throws, the destructor does not run, so a negative number is never closed.
    Descriptor(int number, const fs::path& path) : _number(number) {
        if (number < 0) {
            Fail("Cannot open", path);
        }
    }
    ~Descriptor() { close(_number); }
    // A copy would close the same number twice, and by then the number may belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return _number; }

private:
    int _number;
};

void WriteAll(int file, std::string_view bytes, const fs::path& path) {
    CheckFault(Operation::Write, path);
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 60 of 100 are taken, the loop goes on with
        // the other 40. A call broken off by a signal (EINTR) is tried again.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            Fail("Cannot write", path);
        }
    }
}

void SyncData(int file, const fs::path& path) {
    CheckFault(Operation::Sync, path);
    if (fdatasync(file) != 0) {
        Fail("Cannot write", path);
    }
}

/// So that a rename lasts through a power cut too.
void SyncFolder(const fs::path& folder) {
    CheckFault(Operation::Sync, folder);
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    // EINVAL is let pass because some file systems cannot sync a folder at all.
    if (fsync(directory.Number()) != 0 && errno != EINVAL) {
        Fail("Cannot write", folder);
    }
}

} // namespace

std::string Read(const fs::path& path) {
    CheckFault(Operation::Read, path);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC), path);
    std::string bytes;
    std::array<char, 64 * 1024> buffer;
    // Zero means the end of the file and stops the loop; -1 counts as true and reaches the errno
    // check. A regular file of 150,000 bytes usually comes as 65,536, 65,536 and 18,928.
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("Cannot read", path);
        }
    }
    return bytes;
}

std::optional<std::string> TryRead(const fs::path& path) {
    try {
        return Read(path);
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

namespace {

/// Writes a file beside `path` and renames it over it, syncing its bytes before the rename where asked.
UnsyncedFile Replace(const fs::path& path, std::string_view bytes, bool syncFirst) {
    // The temporary file needs this folder too: it must lie on the target's volume for the rename
    // to work.
    CreatePrivateDirectory(path.parent_path());
    CheckFault(Operation::Open, path);
    // The leading dot keeps a file left by a killed process out of List.
    std::string temporary = path.parent_path() / ".partial-XXXXXX";
    // Fills in the X characters in `temporary` itself, which from here on holds the real name. The
    // file is created for its owner only.
    const int number = mkostemp(temporary.data(), O_CLOEXEC);
    if (number < 0) {
        Fail("Cannot open", path);
    }
    // Takes over the descriptor before anything is written, so that it is closed on each way out.
    UnsyncedFile file(number, path);
    try {
        WriteAll(number, bytes, path);
        // Syncing after the rename would be too late: a power cut could leave the new name on
        // bytes that never reached the disk.
        if (syncFirst) {
            SyncData(number, path);
        }
        Move(temporary, path);
    } catch (...) {
        // The target is still untouched here, as the rename is the last step that can fail; only
        // the partial file has to go.
        unlink(temporary.c_str());
        throw;
    }
    return file;
}

} // namespace

// The returned file is dropped, which closes it. The folder is not synced, so a power cut may
// bring back the old file, but whole.
void WriteAtomically(const fs::path& path, std::string_view bytes) {
    Replace(path, bytes, true);
}

UnsyncedFile WriteAtomicallyUnsynced(const fs::path& path, std::string_view bytes) {
    return Replace(path, bytes, false);
}

UnsyncedFile::UnsyncedFile(int descriptor, fs::path path) : _descriptor(descriptor), _path(std::move(path)) {}

// -1 marks an object that holds no file, so only the new owner closes the descriptor.
UnsyncedFile::UnsyncedFile(UnsyncedFile&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _path(std::move(other._path)) {}

UnsyncedFile& UnsyncedFile::operator=(UnsyncedFile&& other) noexcept {
    if (this != &other) {
        // The file held until now is closed without a sync.
        if (_descriptor >= 0) {
            close(_descriptor);
        }
        _descriptor = std::exchange(other._descriptor, -1);
        _path = std::move(other._path);
    }
    return *this;
}

UnsyncedFile::~UnsyncedFile() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

// The descriptor still names the bytes that were written, even once a later write has replaced the file.
void UnsyncedFile::Sync() const {
    // Both steps are needed: the first covers the bytes, the second the name that the rename gave
    // them.
    SyncData(_descriptor, _path);
    SyncFolder(_path.parent_path());
}

void Append(const fs::path& path, std::string_view bytes) {
    CreatePrivateDirectory(path.parent_path());
    CheckFault(Operation::Open, path);
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), path);
    // The length before the write is what a failed write is cut back to: if 30 of 50 bytes reach a
    // file of 100, it returns to 100.
    struct stat before{};
    if (fstat(file.Number(), &before) != 0) {
        Fail("Cannot open", path);
    }
    try {
        WriteAll(file.Number(), bytes, path);
    } catch (...) {
        // So that writing the same bytes again leaves no half line behind.
        [[maybe_unused]] const int ignored = ftruncate(file.Number(), before.st_size);
        throw;
    }
}

void OverwriteInPlace(const fs::path& path, std::uintmax_t offset, std::string_view bytes, bool durable) {
    CheckFault(Operation::Open, path);
    // Without O_CREAT a missing file is an error, and without O_TRUNC the bytes outside the range
    // stay.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CLOEXEC), path);
    struct stat status{};
    if (fstat(file.Number(), &status) != 0) {
        Fail("Cannot open", path);
    }
    // In a file of 100 bytes, 10 bytes at offset 90 fit and 11 do not. EINVAL is passed because no
    // system call has failed here.
    if (static_cast<std::uintmax_t>(status.st_size) < offset + bytes.size()) {
        Fail("Cannot write past the end of", path, EINVAL);
    }
    if (lseek(file.Number(), static_cast<off_t>(offset), SEEK_SET) < 0) {
        Fail("Cannot write", path);
    }
    WriteAll(file.Number(), bytes, path);
    if (durable) {
        SyncData(file.Number(), path);
    }
}

// The source is read whole before the target is touched, so it must fit in memory. The target gets
// owner-only permissions, not those of the source.
void Copy(const fs::path& from, const fs::path& to) {
    WriteAtomically(to, Read(from));
}

void Move(const fs::path& from, const fs::path& to) {
    CreatePrivateDirectory(to.parent_path());
    CheckFault(Operation::Rename, to);
    fs::rename(from, to);
}

bool Remove(const fs::path& path) {
    CheckFault(Operation::Remove, path);
    return fs::remove_all(path) > 0;
}

void SetAsideWhenLarger(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    // On failure file_size returns the largest possible number, which would pass the comparison,
    // so `error` must be checked as well.
    if (fs::file_size(path, error) > maxBytes && !error) {
        fs::rename(path, path.string() + ".old", error);
    }
}

void CreatePrivateDirectory(const fs::path& path) {
    if (path.empty() || fs::is_directory(path)) {
        return;
    }
    // Parents come first: for "a/b/c" with only "a" present, this makes "a/b" and then "a/b/c". An
    // existing folder, or the empty parent of a relative path, ends the recursion.
    CreatePrivateDirectory(path.parent_path());
    CheckFault(Operation::CreateDirectory, path);
    if (mkdir(path.c_str(), S_IRWXU) != 0) {
        // Kept because is_directory may change errno. If another thread or process made the folder
        // in the meantime, that counts as success.
        const int error = errno;
        if (!fs::is_directory(path)) {
            // A file where the folder should be.
            Fail("Cannot create the folder", path, error == EEXIST ? ENOTDIR : error);
        }
    }
}

void MakePrivate(const fs::path& path) {
    const auto tighten = [](const fs::path& entry) {
        // Separate from the walk's own error, so that one entry that cannot be changed does not
        // end the walk.
        std::error_code error;
        const fs::file_status status = fs::symlink_status(entry, error);
        if (!error && !fs::is_symlink(status) &&
            (status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
            // Keeps the owner's bits alone: 0755 becomes 0700, and 0644 becomes 0600.
            fs::permissions(entry, status.permissions() & fs::perms::owner_all, error);
        }
    };
    tighten(path);
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error))) {
        return;
    }
    for (fs::recursive_directory_iterator entry(path, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        tighten(entry->path());
    }
}

std::string WriteProblem(const fs::path& folder) {
    if (std::error_code error; fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        return std::strerror(ENOTDIR);
    }
    try {
        CreatePrivateDirectory(folder);
    } catch (const fs::filesystem_error& error) {
        return error.code().message();
    }
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) {
        return std::strerror(errno);
    }
    close(file);
    unlink(probe.c_str());
    return {};
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        // Hidden names include the temporary files of Replace and WriteProblem.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

bool IsPlainName(std::string_view name) {
    // Taken as unsigned, or the bytes of UTF-8 letters could be negative and count as control
    // characters.
    const auto isForbidden = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

ScopedFault::ScopedFault(Predicate shouldFail, int error) {
    const std::lock_guard lock(faultMutex);
    // Keeps the fault in force until now, so that scopes can nest; they must end in the reverse
    // order for the right one to return.
    _previous = std::exchange(fault, std::move(shouldFail));
    _previousError = std::exchange(faultError, error != 0 ? error : EIO);
}

ScopedFault::~ScopedFault() {
    const std::lock_guard lock(faultMutex);
    fault = std::move(_previous);
    faultError = _previousError;
}

} // namespace plinkary::Files
