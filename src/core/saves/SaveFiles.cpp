#include "core/saves/SaveFiles.h"

#include "engine/storage/FailedWrites.h"
#include "foundation/Log.h"
#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"

#include <algorithm>

namespace plinkary {
namespace fs = std::filesystem;

namespace {

fs::path DamagedCopyOf(fs::path path) {
    return path += ".damaged";
}

/// Kept until the cloud copy has given back what a record lost, so that a restart does not forget it.
fs::path LostMarkOf(const fs::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".lost");
}

bool HasMember(const RecordType& type, void* record, std::string_view key) {
    const auto inBase = [&](const RecordType::Base& base) { return HasMember(*base.type, base.upcast(record), key); };
    const auto matches = [&](const RecordMember& member) {
        return member.slots ? member.slots(record).IndexOf(key).has_value() : EqualsNoCase(member.key, key);
    };
    return std::ranges::any_of(type.members, matches) || std::ranges::any_of(type.bases, inBase);
}

Json UnknownMembers(const Json& document, const RecordType& type, void* record) {
    Json unknown = Json::object();
    for (const auto& [key, value] : document.items()) {
        if (!key.starts_with('$') && !HasMember(type, record, key)) {
            unknown[key] = value;
        }
    }
    return unknown;
}

/// The record's text with the members that this build does not know put back where `Json::update` puts them: after
/// the record's own, or in the place of one of the same key, which only a subtype that the slot does not list can have.
std::string WithUnknownMembers(const JsonSource& source, const Json& unknown) {
    const auto members = source.ToMemberTexts({});
    const auto isWritten = [&](const auto& member) {
        return std::ranges::find(*members, member.key(), &std::pair<std::string, std::string>::first) != members->end();
    };
    if (!members || std::ranges::any_of(unknown.items(), isWritten)) {
        Json document;
        source.ToValue(document, {});
        document.update(unknown);
        return DumpJson(document);
    }
    std::string text = "{";
    const auto add = [&](std::string_view key, std::string_view value) {
        text += text.size() > 1 ? "," : "";
        text += DumpJson(key);
        text += ':';
        text += value;
    };
    for (const auto& [key, value] : *members) {
        add(key, value);
    }
    for (const auto& [key, value] : unknown.items()) {
        add(key, DumpJson(value));
    }
    return text += '}';
}

} // namespace

SaveFiles::SaveFiles(std::unique_ptr<ICryptoPlugin> cryptoPlugin) : _cryptoPlugin(std::move(cryptoPlugin)) {}

SaveFiles::~SaveFiles() {
    Flush();
}

std::shared_ptr<void> SaveFiles::Read(const fs::path& path, const RecordSlot& slot) {
    Flush();
    _inPlace.erase(path);
    _damaged.erase(path);
    _lost.erase(path);
    ForgetUnknownMembers(path);
    // What the disk has not taken yet is newer than what it holds.
    if (const std::optional<std::string> kept = FailedWrites::Get().Kept(path)) {
        try {
            return Decode(path, slot, *kept);
        } catch (const std::exception& failure) {
            Log::Error("Can not load data of type: {} at path: {}", slot.type->name, path.string());
            Log::Error(failure.what());
        }
    }
    std::error_code error;
    const bool present = fs::symlink_status(path, error).type() != fs::file_type::not_found;
    const std::optional<std::string> copy = Files::ReadCopy(path);
    std::optional<std::string> bytes = present ? Files::TryRead(path) : std::nullopt;
    std::shared_ptr<void> record;
    bool fromCopy = false;
    if (present && (!bytes || bytes != copy)) {
        try {
            if (!bytes) {
                throw std::runtime_error("The file cannot be read");
            }
            record = Decode(path, slot, *bytes);
        } catch (const std::exception& failure) {
            Log::Error("Can not load data of type: {} at path: {}", slot.type->name, path.string());
            Log::Error(failure.what());
            _damaged.insert(path);
        }
    }
    // The copy is written first and checked, so where the two differ it holds the later save or the sound one.
    if (copy && (!record || bytes != copy)) {
        try {
            record = Decode(path, slot, *copy);
            fromCopy = true;
            if (bytes != copy) {
                Log::Warning("{} is read from its copy", path.filename().string());
            }
        } catch (const std::exception& failure) {
            // The same bytes as the file's, unless the file was tried above.
            const bool isTheFile = bytes == copy;
            Log::Error("Can not load data of type: {} at path: {}", slot.type->name,
                       (isTheFile ? path : Files::CopyOf(path)).string());
            Log::Error(failure.what());
            if (isTheFile) {
                _damaged.insert(path);
            }
        }
    }
    if (!record && (present || copy)) {
        _lost.insert(path);
    } else if (record) {
        Mend(path, bytes, copy, fromCopy);
    }
    if (fs::exists(LostMarkOf(path), error)) {
        _lost.insert(path);
    }
    return record;
}

std::shared_ptr<void> SaveFiles::Decode(const fs::path& path, const RecordSlot& slot, const std::string& bytes) {
    const Json document = ParseJson(_cryptoPlugin ? _cryptoPlugin->Decrypt(bytes) : bytes);
    std::shared_ptr<void> record;
    JsonTarget{&record, slot.member.read}.FromValue(document, {});
    ForgetUnknownMembers(path);
    if (const Json unknown = record ? UnknownMembers(document, *slot.type, record.get()) : Json(); !unknown.empty()) {
        _unknownMembers[path] = DumpJson(unknown);
    }
    return record;
}

// At once, so that a second damage before the record's next save does not find both gone, and so that a file of an
// earlier build gains its copy.
void SaveFiles::Mend(const fs::path& path, const std::optional<std::string>& bytes,
                     const std::optional<std::string>& copy, bool fromCopy) {
    try {
        if (fromCopy && bytes != copy) {
            SetAsideIfDamaged(path);
            Files::WriteAtomically(path, *copy);
        } else if (!fromCopy && bytes != copy) {
            Files::WriteWithCopy(path, *bytes);
        }
    } catch (const std::exception& failure) {
        Log::Warning("{} cannot be mended now: {}", path.filename().string(), failure.what());
    }
}

// Only once the fresh record is saved: until then, a file that failed for a passing reason still loads next time.
void SaveFiles::MarkLossOnDisk(const fs::path& path) {
    if (_lost.contains(path) && !fs::exists(LostMarkOf(path))) {
        Files::WriteAtomically(LostMarkOf(path), "");
    }
}

void SaveFiles::ForgetLoss(const fs::path& path) {
    if (_lost.erase(path) > 0) {
        // After the save that gave the record back: a kill between them would leave the fresh record unmarked.
        FailedWrites::Get().WaitForWrites();
        Files::Remove(LostMarkOf(path));
    }
}

bool SaveFiles::Write(const fs::path& path, const RecordSlot& slot, const void* record) {
    CollectBackground();
    std::string bytes = Encode(path, slot, record);
    Supersede(path);
    // Most saves change something, but a screen that saves as it opens often does not: the file and its copy already
    // hold these bytes, as the write that put them there said.
    const auto last = _inPlace.find(path);
    if (last != _inPlace.end() && last->second == bytes && !FailedWrites::Get().Kept(path)) {
        return true;
    }
    // The bytes themselves, in the room of the last ones: comparing them costs far less than a digest of them.
    std::string inPlace = last != _inPlace.end() ? std::move(last->second) : std::string();
    _inPlace.erase(path);
    inPlace.assign(bytes);
    if (!FailedWrites::Get().Replace(path, std::move(bytes), true)) {
        return false;
    }
    _inPlace.emplace(path, std::move(inPlace));
    return true;
}

void SaveFiles::WriteInBackground(const fs::path& path, const RecordSlot& slot, std::shared_ptr<const void> snapshot) {
    // Saved here, its newer bytes go into the journal; from another thread they would drop the file from it, and a
    // grant that the disk refused would land at the next start without this part of it.
    if (FailedWrites::Get().IsJournaled(path)) {
        Write(path, slot, snapshot.get());
        return;
    }
    CollectBackground();
    Waiting waiting{.slot = slot,
                    .snapshot = std::move(snapshot),
                    .unknownMembers = std::nullopt,
                    .writes = &FailedWrites::Get(),
                    .after = FailedWrites::Get().LastWrite()};
    if (const auto unknown = _unknownMembers.find(path); unknown != _unknownMembers.end()) {
        waiting.unknownMembers = unknown->second;
    }
    PrepareToReplace(path);
    _inPlace.erase(path);
    // The newer record stands in for what was kept.
    FailedWrites::Get().Forget(path);
    const std::lock_guard lock(_mutex);
    _waiting.insert_or_assign(path, std::move(waiting));
    if (!_writer.joinable()) {
        _writer = std::jthread([this](const std::stop_token& stop) { WriteWaiting(stop); });
    }
    _changed.notify_all();
}

void SaveFiles::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
    lock.unlock();
    CollectBackground();
}

void SaveFiles::Supersede(const fs::path& path) {
    std::unique_lock lock(_mutex);
    _waiting.erase(path);
    _changed.wait(lock, [&] { return _writing != path; });
    _failedInBackground.erase(path);
    // Told as written later, it would drop the newer write from what waits or is kept.
    _writtenInBackground.erase(path);
}

void SaveFiles::CollectBackground() {
    std::unique_lock lock(_mutex);
    auto failed = std::exchange(_failedInBackground, {});
    const auto written = std::exchange(_writtenInBackground, {});
    for (auto entry = failed.begin(); entry != failed.end();) {
        entry = _waiting.contains(entry->first) || _writing == entry->first ? failed.erase(entry) : std::next(entry);
    }
    lock.unlock();
    for (const fs::path& path : written) {
        FailedWrites::Get().Forget(path, true);
    }
    // Tried again here rather than only kept: the disk may have room by now, and then nobody need hear of it.
    for (auto& [path, bytes] : failed) {
        FailedWrites::Get().Replace(path, std::move(bytes), true);
    }
}

void SaveFiles::WriteWaiting(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        auto next = _waiting.extract(_waiting.begin());
        _writing = next.key();
        lock.unlock();
        std::optional<std::string> bytes;
        try {
            const Waiting& waiting = next.mapped();
            bytes = Encode(waiting.slot, waiting.snapshot.get(), waiting.unknownMembers);
        } catch (...) {
            // Nothing to write: the file keeps the last save that could be encoded.
            Log::CurrentException();
        }
        bool failed = false;
        try {
            if (bytes) {
                // Not before the saves handed over ahead of it, such as the turn that a cleared backup follows.
                next.mapped().writes->WaitForWritesFromAnyThread(next.mapped().after);
                Files::WriteWithCopy(next.key(), *bytes);
            }
        } catch (...) {
            failed = true;
        }
        // Released here rather than on the caller's thread, which may be busy with a frame.
        next.mapped().snapshot.reset();
        lock.lock();
        if (bytes && failed) {
            _failedInBackground.insert_or_assign(next.key(), std::move(*bytes));
        } else if (bytes) {
            _failedInBackground.erase(next.key());
            _writtenInBackground.insert(next.key());
        }
        _writing.reset();
        _changed.notify_all();
    }
}

std::string SaveFiles::Encode(const fs::path& path, const RecordSlot& slot, const void* record) {
    const auto unknown = _unknownMembers.find(path);
    std::string bytes =
        Encode(slot, record, unknown != _unknownMembers.end() ? std::optional(unknown->second) : std::nullopt);
    PrepareToReplace(path);
    return bytes;
}

std::string SaveFiles::Encode(const RecordSlot& slot, const void* record,
                              const std::optional<std::string>& unknownMembers) const {
    const std::shared_ptr<void> unowned(std::shared_ptr<void>(), const_cast<void*>(record));
    const JsonSource source{&unowned, slot.member.write};
    std::string text = unknownMembers ? WithUnknownMembers(source, ParseJson(*unknownMembers)) : source.ToText({});
    return _cryptoPlugin ? _cryptoPlugin->Encrypt(std::move(text)) : text;
}

// Neither may stop the save itself: a disk that refuses them refuses the save too, which is kept and tried again.
void SaveFiles::PrepareToReplace(const fs::path& path) {
    try {
        SetAsideIfDamaged(path);
        MarkLossOnDisk(path);
    } catch (const std::exception& failure) {
        Log::Warning("{} is not set aside now: {}", path.filename().string(), failure.what());
    }
}

void SaveFiles::Delete(const fs::path& path) {
    Supersede(path);
    _inPlace.erase(path);
    FailedWrites::Get().Forget(path);
    // Not ahead of the saves handed over before it, such as an adopted profile's records: a kill would find this file
    // gone and those not yet in place. Deletes are rare, and wait in the frame.
    Flush();
    FailedWrites::Get().WaitForWrites();
    Files::RemoveWithCopy(path);
    Files::Remove(DamagedCopyOf(path));
    _damaged.erase(path);
    ForgetLoss(path);
    ForgetUnknownMembers(path);
}

// Not done when reading: a file that failed for a passing reason loads at the next start if nothing was saved since.
void SaveFiles::SetAsideIfDamaged(const fs::path& path) {
    if (_damaged.contains(path) && fs::exists(path)) {
        // A folder cannot replace a file by rename, nor a file a folder.
        if (fs::is_directory(path) || fs::is_directory(DamagedCopyOf(path))) {
            Files::Remove(DamagedCopyOf(path));
        }
        Files::Move(path, DamagedCopyOf(path));
    }
    _damaged.erase(path);
}

} // namespace plinkary
