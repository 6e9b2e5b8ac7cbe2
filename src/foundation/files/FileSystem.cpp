/*
 * Turns the paths that callers give into places below one cache folder and hands the work to the
 * Files functions. Paths pass through Locate, which resolves them or takes them as they stand.
 * Reads and writes turn filesystem errors into flags, while creating, copying and removing let
 * them out as exceptions. The folder is the only state, so calls need no order.
 */
#include "foundation/files/FileSystem.h"

#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace plinkary {

namespace fs = std::filesystem;

std::string ReadResponse::ToString() const {
    return Format("\nsuccess: {0}\nfileExists: {1}\nfile data:\n{2}", success, fileExists, data);
}

// "null" stands for a read that gave no bytes at all; an empty file still has a value here, of
// length zero.
std::string ReadBytesResponse::ToString() const {
    return ReadResponse::ToString() + "\nbytes:\n" + (bytes ? ToHex(*bytes) : "null");
}

FileSystem::FileSystem(fs::path cacheFolder) : _cacheFolder(std::move(cacheFolder)) {}

// Joins as text, since the path operator "/" would drop the cache folder when the right side is
// absolute. With the folder "/c", both "Assets/a.json" and "/Assets/a.json" give "/c/a.json".
std::string FileSystem::ResolvePath(std::string path) const {
    RemoveLeadingSlash(path);
    return _cacheFolder.string() + "/" + (path.starts_with("Assets/") ? ReplaceAll(path, "Assets/", "") : path);
}

// Takes off one slash at most: "//a" becomes "/a".
void FileSystem::RemoveLeadingSlash(std::string& path) {
    if (path.starts_with('/') || path.starts_with('\\')) {
        path.erase(0, 1);
    }
}

// The dot is kept: "a/b.json" gives ".json". A name such as ".hidden" has no extension and gives
// an empty text.
std::string FileSystem::GetFileExtension(const std::string& path) {
    return fs::path(path).extension();
}

// The stem loses only the last extension: "b.tar.gz" gives "b.tar".
std::string FileSystem::GetFileName(const std::string& path, bool includeFileExtension) {
    return includeFileExtension ? fs::path(path).filename() : fs::path(path).stem();
}

std::string FileSystem::GetDirectoryName(const std::string& path) {
    return fs::path(path).parent_path();
}

void FileSystem::CreateDirectory(const std::string& path, bool skipPathResolve) const {
    const fs::path target = Locate(path, skipPathResolve);
    Files::CreatePrivateDirectory(target.has_extension() ? target.parent_path() : target);
}

bool FileSystem::DirectoryExists(const std::string& path, bool skipPathResolve) const {
    std::error_code ignored;
    return fs::is_directory(Locate(path, skipPathResolve), ignored);
}

bool FileSystem::FileExists(const std::string& path, bool skipPathResolve) const {
    std::error_code ignored;
    return fs::is_regular_file(Locate(path, skipPathResolve), ignored);
}

ReadResponse FileSystem::ReadFile(const std::string& path, bool skipPathResolve) const {
    // The byte-order mark is dropped here and not in ReadBytes. A failed read gives empty data, as
    // an empty file does, so callers tell them apart by `success`.
    const ReadBytesResponse read = ReadBytes(path, skipPathResolve);
    return {read.success, read.fileExists, std::string(WithoutByteOrderMark(read.bytes.value_or("")))};
}

ReadBytesResponse FileSystem::ReadBytes(const std::string& path, bool skipPathResolve) const {
    ReadBytesResponse response;
    // Asked apart from the read, so that a file that is there but cannot be read gives
    // `fileExists` true and `success` false.
    response.fileExists = FileExists(path, skipPathResolve);
    response.bytes = Files::TryRead(Locate(path, skipPathResolve));
    response.success = response.bytes.has_value();
    return response;
}

bool FileSystem::WriteFile(const std::string& path, std::string_view text, bool enableIcloudBackup,
                           bool skipPathResolve) const {
    return WriteBytes(path, text, enableIcloudBackup, skipPathResolve);
}

bool FileSystem::WriteBytes(const std::string& path, std::string_view bytes, bool, bool skipPathResolve) const {
    try {
        Files::WriteAtomically(Locate(path, skipPathResolve), bytes);
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

void FileSystem::CopyFile(const std::string& path, const std::string& destinationPath, bool skipPathResolve) const {
    Files::Copy(Locate(path, skipPathResolve), Locate(destinationPath, skipPathResolve));
}

// The kind is checked first because Files::Remove would take a folder with its contents just as
// well. Nothing to delete gives false; a removal that fails throws.
bool FileSystem::DeleteFile(const std::string& path, bool skipPathResolve) const {
    return FileExists(path, skipPathResolve) && Files::Remove(Locate(path, skipPathResolve));
}

bool FileSystem::DeleteDirectory(const std::string& path, bool skipPathResolve) const {
    return DirectoryExists(path, skipPathResolve) && Files::Remove(Locate(path, skipPathResolve));
}

fs::path FileSystem::Locate(const std::string& path, bool skipPathResolve) const {
    return skipPathResolve ? path : ResolvePath(path);
}

} // namespace plinkary
