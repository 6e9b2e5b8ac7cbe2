/*
 * Keeps the list of held exchanges as one payload in an in-place file: serialized, then encrypted
 * when a cipher was given, with the reverse on reading. A write replaces the whole list, so the
 * caller passes what is to stay along with what is new.
 */
#include "core/exchange/HeldGrants.h"

#include "core/saves/SimpleCrypto.h"
#include "foundation/Log.h"
#include "foundation/json/Serializer.h"

namespace plinkary {

HeldGrantsFile::HeldGrantsFile(std::filesystem::path file, std::shared_ptr<const ICryptoPlugin> cipher)
    : _file(std::move(file), "PVHG", halfSize), _cipher(std::move(cipher)) {}

bool HeldGrantsFile::Reserve() {
    return _file.Reserve();
}

std::vector<HeldGrant> HeldGrantsFile::Read() {
    const std::optional<std::string> payload = _file.Read();
    if (!payload) {
        return {};
    }
    try {
        return Deserialize<std::vector<HeldGrant>>(_cipher ? _cipher->Decrypt(*payload) : *payload);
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
    // Measured after encryption, since those are the bytes that must fit. A list that is too large
    // leaves the file as it was.
    if (payload.size() > _file.Capacity()) {
        Log::Warning("Too many grants are held to keep them across a restart");
        return false;
    }
    return _file.Write(payload);
}

} // namespace plinkary
