#pragma once

#include "core/exchange/ExchangeInfo.h"
#include "core/exchange/RecordMark.h"
#include "engine/storage/InPlaceFile.h"
#include "foundation/json/Record.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plinkary {

class ICryptoPlugin;

/// An exchange held until the disk takes its grant, as it is kept across restarts.
struct HeldGrant {
    PV_RECORD(HeldGrant, (), id, profile, source, exchange, marks)

    /// Entered in the inventory's purchase ledger by the save that pays it, so that it is paid once.
    std::string id;
    std::string profile;
    std::string source;
    std::shared_ptr<ExchangeInfo> exchange;
    /// Made again when a later start pays it, since what the disk refused of them died with the process.
    std::vector<RecordMark> marks;
};

/// The exchanges held for want of room, kept where a full disk still takes them (`InPlaceFile`), in the saves' cipher.
class HeldGrantsFile {
public:
    static constexpr std::size_t halfSize = 32 * 1024;

    HeldGrantsFile(std::filesystem::path file, std::shared_ptr<const ICryptoPlugin> cipher);

    /// Makes the file at its full size unless it has it. False when the disk refused it.
    bool Reserve();
    /// What the newest whole half holds; nothing for a missing or damaged file.
    std::vector<HeldGrant> Read();
    /// Replaces what is held. False when it could not be written: no file reserved, or more than a half holds.
    bool Write(const std::vector<HeldGrant>& grants);

    const std::filesystem::path& Path() const { return _file.Path(); }

private:
    InPlaceFile _file;
    std::shared_ptr<const ICryptoPlugin> _cipher;
};

} // namespace plinkary
