#pragma once

#include "foundation/crypto/Tokens.h"
#include "foundation/files/Files.h"

#include <filesystem>

namespace plinkary {

/// A new, empty folder that is removed, with its contents, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder() { Files::CreatePrivateDirectory(_path); }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("plinkary-" + RandomToken(8));
};

} // namespace plinkary
