#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// A file of fixed size, made while there is room and afterwards only overwritten in place, which a full disk still
/// takes. Its two halves are written in turn, each with a sequence number and the digest of what it holds, so that a
/// write cut short leaves the other one whole.
class InPlaceFile {
public:
    /// `magic` opens each half: four letters that tell one kind of file from another.
    InPlaceFile(std::filesystem::path file, std::string_view magic, std::size_t halfSize);

    /// Makes the file at its full size unless it has it. False when the disk refused it.
    bool Reserve();
    /// What the newest whole half holds; nothing for a missing or damaged file, or one never written.
    std::optional<std::string> Read();
    /// Replaces what the file holds. False when it could not be written: no file reserved, or more than `Capacity`.
    /// Unless `durable`, the bytes survive a kill of the process but not a power cut.
    bool Write(std::string_view payload, bool durable = true);

    std::size_t Capacity() const;
    const std::filesystem::path& Path() const { return _file; }

private:
    std::filesystem::path _file;
    std::string _magic;
    std::size_t _halfSize;
    std::uint64_t _sequence = 0;
};

} // namespace plinkary
