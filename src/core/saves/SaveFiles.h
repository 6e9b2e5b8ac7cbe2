#pragma once

#include "core/saves/SimpleCrypto.h"
#include "foundation/json/RecordSlots.h"

#include <filesystem>
#include <map>
#include <set>

namespace plinkary {

/// Reads and writes enciphered records without losing what is on disk: a file is replaced atomically, an unreadable
/// one is moved aside first, and top-level members that this build does not know are written back.
class SaveFiles {
public:
    /// Without a cipher the files are plain text.
    explicit SaveFiles(std::unique_ptr<ICryptoPlugin> cryptoPlugin) : _cryptoPlugin(std::move(cryptoPlugin)) {}

    /// Null when the file is missing or unreadable; the latter is logged.
    std::shared_ptr<void> Read(const std::filesystem::path& path, const RecordSlot& slot);
    /// `record` points at the slot's own type. Throws when the file cannot be written.
    void Write(const std::filesystem::path& path, const RecordSlot& slot, const void* record);
    /// A missing file is no error.
    void Delete(const std::filesystem::path& path);

    /// The next write of this file carries nothing over from what was read.
    void ForgetUnknownMembers(const std::filesystem::path& path) { _unknownMembers.erase(path); }

private:
    void SetAsideIfDamaged(const std::filesystem::path& path);

    std::unique_ptr<ICryptoPlugin> _cryptoPlugin;
    std::set<std::filesystem::path> _damaged;
    /// As JSON objects.
    std::map<std::filesystem::path, std::string> _unknownMembers;
};

} // namespace plinkary
