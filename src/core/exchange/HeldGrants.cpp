#include "core/exchange/HeldGrants.h"

#include "core/saves/SimpleCrypto.h"
#include "foundation/Log.h"
#include "foundation/crypto/Digest.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"

#include <cstring>
#include <system_error>

namespace plinkary {
namespace {

constexpr std::string_view magic = "PVHG";
constexpr std::size_t digestSize = 32;
/// The magic, the sequence number, the length of what follows, and its digest.
constexpr std::size_t headerSize = magic.size() + 8 + 4 + digestSize;
constexpr std::size_t fileSize = 2 * HeldGrantsFile::halfSize;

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

std::optional<Half> ReadHalf(std::string_view half) {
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

HeldGrantsFile::HeldGrantsFile(std::filesystem::path file, std::shared_ptr<const ICryptoPlugin> cipher)
    : _file(std::move(file)), _cipher(std::move(cipher)) {}

bool HeldGrantsFile::Reserve() {
    std::error_code error;
    if (std::filesystem::file_size(_file, error) == fileSize && !error) {
        return true;
    }
    try {
        Files::WriteAtomically(_file, std::string(fileSize, '\0'));
        _sequence = 0;
        return true;
    } catch (const std::system_error& failure) {
        Log::Warning("No room to keep grants across a restart: {}", failure.what());
        return false;
    }
}

std::vector<HeldGrant> HeldGrantsFile::Read() {
    const std::optional<std::string> bytes = Files::TryRead(_file);
    if (!bytes || bytes->size() != fileSize) {
        return {};
    }
    std::optional<Half> newest;
    for (std::size_t index = 0; index < 2; ++index) {
        std::optional<Half> half = ReadHalf(std::string_view(*bytes).substr(index * halfSize, halfSize));
        if (half && (!newest || half->sequence > newest->sequence)) {
            newest = std::move(half);
        }
    }
    if (!newest) {
        return {};
    }
    _sequence = newest->sequence;
    try {
        return Deserialize<std::vector<HeldGrant>>(_cipher ? _cipher->Decrypt(newest->payload) : newest->payload);
    } catch (const std::exception& failure) {
        Log::Error("The grants held from the last run cannot be read: {}", failure.what());
        return {};
    }
}

bool HeldGrantsFile::Write(const std::vector<HeldGrant>& grants) {
    std::string payload = Serialize(grants);
    if (_cipher) {
        payload = _cipher->Encrypt(std::move(payload));
    }
    if (payload.size() > halfSize - headerSize) {
        Log::Warning("Too many grants are held to keep them across a restart");
        return false;
    }
    const std::uint64_t sequence = _sequence + 1;
    std::string half(halfSize, '\0');
    half.replace(0, magic.size(), magic);
    Put(half, magic.size(), sequence);
    Put(half, magic.size() + 8, static_cast<std::uint32_t>(payload.size()));
    half.replace(magic.size() + 12, digestSize, Sha256(payload));
    half.replace(headerSize, payload.size(), payload);
    try {
        Files::OverwriteInPlace(_file, (sequence % 2) * halfSize, half);
    } catch (const std::system_error& failure) {
        Log::Warning("The held grants were not kept across a restart: {}", failure.what());
        return false;
    }
    _sequence = sequence;
    return true;
}

} // namespace plinkary
