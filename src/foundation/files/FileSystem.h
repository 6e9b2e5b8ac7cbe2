/*
 * Declares file access below a cache folder, along with the responses that its reads return. The
 * responses build on one base that carries the flags and the text, and each derived one adds the
 * form it was read into. Callers look at `success` before they use the content.
 */
#pragma once

#include "foundation/text/Encoding.h"
#include "foundation/text/Format.h"

#include <filesystem>

namespace plinkary {

// The defaults describe a failure, so a response that nobody fills in reports no file and no
// success.
struct ReadResponse {
    bool success = false;
    bool fileExists = false;
    std::string data;

    std::string ToString() const;
};

// ReadBytes leaves the inherited `data` empty and fills only `bytes`; ReadFile does the decoding
// into `data`.
struct ReadBytesResponse : ReadResponse {
    // Has no value when the read failed, and an empty value for an empty file.
    std::optional<Bytes> bytes;

    // Hides the base's function and is not virtual: through a ReadResponse reference the base text
    // is printed, without the bytes.
    std::string ToString() const;
};

// Adds a value of type T to the text and flags; without one, "null" is printed in its place.
template <class T>
struct ReadJSONResponse : ReadResponse {
    std::optional<T> makeData;

    std::string ToString() const {
        return ReadResponse::ToString() + "\nmakeData:\n" + (makeData ? ToText(*makeData) : "null");
    }
};

/// Files below a cache folder, with results as flags. `skipPathResolve` takes a path as it is.
class FileSystem {
public:
    explicit FileSystem(std::filesystem::path cacheFolder);

    std::string ResolvePath(std::string path) const;
    static void RemoveLeadingSlash(std::string& path);
    static std::string GetFileExtension(const std::string& path);
    static std::string GetFileName(const std::string& path, bool includeFileExtension);
    static std::string GetDirectoryName(const std::string& path);

    /// A path with an extension means its parent folder.
    void CreateDirectory(const std::string& path, bool skipPathResolve = false) const;
    bool DirectoryExists(const std::string& path, bool skipPathResolve = false) const;
    bool FileExists(const std::string& path, bool skipPathResolve = false) const;

    ReadResponse ReadFile(const std::string& path, bool skipPathResolve = false) const;
    ReadBytesResponse ReadBytes(const std::string& path, bool skipPathResolve = false) const;
    bool WriteFile(const std::string& path, std::string_view text, bool enableIcloudBackup = false,
                   bool skipPathResolve = false) const;
    bool WriteBytes(const std::string& path, std::string_view bytes, bool enableIcloudBackup = false,
                    bool skipPathResolve = false) const;
    /// Throws when the copy fails.
    void CopyFile(const std::string& path, const std::string& destinationPath, bool skipPathResolve = false) const;
    bool DeleteFile(const std::string& path, bool skipPathResolve = false) const;
    bool DeleteDirectory(const std::string& path, bool skipPathResolve = false) const;

private:
    // The one place where `skipPathResolve` is decided.
    std::filesystem::path Locate(const std::string& path, bool skipPathResolve) const;

    std::filesystem::path _cacheFolder;
};

} // namespace plinkary
