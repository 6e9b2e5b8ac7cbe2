#include "engine/storage/InPlaceFile.h"

#include "foundation/Log.h"
#include "foundation/crypto/Digest.h"
#include "foundation/files/Files.h"

#include <system_error>

namespace plinkary {
namespace {

constexpr std::size_t digestSize = 32;
/// The magic, the sequence number, the length of what follows, and its digest.
constexpr std::size_t headerSize = 4 + 8 + 4 + digestSize;

template <class T>
void Put(std::string& out, std::size_t at, T value) {
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        out[at + byte] = static_cast<char>((value >> (8 * byte)) & 0xFF);
    }
}

template <class T>
T Take(std::string_view in, std::size_t at) {
    T value = 0;
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        value |= static_cast<T>(static_cast<unsigned char>(in[at + byte])) << (8 * byte);
    }
    return value;
}

struct Half {
    std::uint64_t sequence = 0;
    std::string payload;
};

std::optional<Half> ReadHalf(std::string_view half, std::string_view magic) {
    if (half.size() < headerSize || half.substr(0, magic.size()) != magic) {
        return std::nullopt;
    }
    const auto sequence = Take<std::uint64_t>(half, magic.size());
    const auto length = Take<std::uint32_t>(half, magic.size() + 8);
    if (length > half.size() - headerSize) {
        return std::nullopt;
    }
    std::string payload(half.substr(headerSize, length));
    if (Sha256(payload) != half.substr(magic.size() + 12, digestSize)) {
        return std::nullopt;
    }
    return Half{sequence, std::move(payload)};
}

} // namespace

InPlaceFile::InPlaceFile(std::filesystem::path file, std::string_view magic, std::size_t halfSize)
    : _file(std::move(file)), _magic(magic.substr(0, 4)), _halfSize(halfSize) {
    _magic.resize(4, ' ');
}

std::size_t InPlaceFile::Capacity() const {
    return _halfSize - headerSize;
}

bool InPlaceFile::Reserve() {
    std::error_code error;
    if (std::filesystem::file_size(_file, error) == 2 * _halfSize && !error) {
        return true;
    }
    // Nothing would ever replace a folder here, and the file could not be made on any start to come.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(_file, error))) {
        const std::filesystem::path aside = std::filesystem::path(_file).concat(".damaged");
        std::filesystem::remove_all(aside, error);
        std::filesystem::rename(_file, aside, error);
        Log::Error("A folder stood where {} belongs; it is kept as {}", _file.filename().string(),
                   aside.filename().string());
    }
    try {
        // Not synced here, where a frame would wait for the disk: a kill keeps the file once it is in place, and the
        // first durable write syncs these zeros with what it holds, so a power cut before that loses nothing held.
        Files::WriteAtomicallyUnsynced(_file, std::string(2 * _halfSize, '\0'));
        _sequence = 0;
        return true;
    } catch (const std::system_error& failure) {
        Log::Warning("No room to reserve {}: {}", _file.filename().string(), failure.what());
        return false;
    }
}

std::optional<std::string> InPlaceFile::Read() {
    const std::optional<std::string> bytes = Files::TryRead(_file);
    if (!bytes || bytes->size() != 2 * _halfSize) {
        return std::nullopt;
    }
    std::optional<Half> newest;
    for (std::size_t index = 0; index < 2; ++index) {
        std::optional<Half> half = ReadHalf(std::string_view(*bytes).substr(index * _halfSize, _halfSize), _magic);
        if (half && (!newest || half->sequence > newest->sequence)) {
            newest = std::move(half);
        }
    }
    if (!newest) {
        return std::nullopt;
    }
    _sequence = newest->sequence;
    return std::move(newest->payload);
}

bool InPlaceFile::Write(std::string_view payload, bool durable) {
    if (payload.size() > Capacity()) {
        return false;
    }
    const std::uint64_t sequence = _sequence + 1;
    // Only as far as the payload goes: the length and the digest say where it ends.
    std::string half(headerSize + payload.size(), '\0');
    half.replace(0, _magic.size(), _magic);
    Put(half, _magic.size(), sequence);
    Put(half, _magic.size() + 8, static_cast<std::uint32_t>(payload.size()));
    half.replace(_magic.size() + 12, digestSize, Sha256(payload));
    half.replace(headerSize, payload.size(), payload);
    try {
        Files::OverwriteInPlace(_file, (sequence % 2) * _halfSize, half, durable);
    } catch (const std::system_error& failure) {
        Log::Warning("{} was not written: {}", _file.filename().string(), failure.what());
        return false;
    }
    _sequence = sequence;
    return true;
}

} // namespace plinkary
