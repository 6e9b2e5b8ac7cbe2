#include "engine/storage/FailedWrites.h"

#include "engine/Engine.h"
#include "foundation/Log.h"
#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>

namespace plinkary {
namespace {

template <class T>
void PutNumber(std::string& out, T value) {
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        out.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
    }
}

/// Throws when the bytes end too soon.
template <class T>
T TakeNumber(std::string_view& in) {
    if (in.size() < sizeof(T)) {
        throw std::runtime_error("The journal ends too soon");
    }
    T value = 0;
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        value |= static_cast<T>(static_cast<unsigned char>(in[byte])) << (8 * byte);
    }
    in.remove_prefix(sizeof(T));
    return value;
}

std::string_view TakeText(std::string_view& in) {
    const auto length = TakeNumber<std::uint32_t>(in);
    if (in.size() < length) {
        throw std::runtime_error("The journal ends too soon");
    }
    const std::string_view text = in.substr(0, length);
    in.remove_prefix(length);
    return text;
}

/// A name that stays inside the folder it is taken from.
bool StaysInside(const std::filesystem::path& relative) {
    return !relative.empty() && relative.is_relative() &&
           std::ranges::none_of(relative, [](const std::filesystem::path& part) { return part == ".."; });
}

} // namespace

FailedWrites::Together::Together() : _outermost(!Get()._collected) {
    if (_outermost) {
        Get()._collected.emplace();
    }
}

FailedWrites::Together::~Together() {
    if (_outermost && Get()._collected) {
        Commit();
    }
}

bool FailedWrites::Together::Commit() {
    FailedWrites& writes = Get();
    if (!_outermost || !writes._collected) {
        return true;
    }
    auto collected = std::move(*writes._collected);
    writes._collected.reset();
    return writes.WriteTogether(std::move(collected));
}

FailedWrites& FailedWrites::Get() {
    return ProcessWide<FailedWrites>();
}

FailedWrites::FailedWrites() {
    Engine::Get().onFrameEnd.Connect(this, [this] {
        TakeRefusedSyncs();
        if (!_kept.empty() && Time::RealtimeSinceStartup() >= _nextRetry) {
            Retry();
        }
    });
}

FailedWrites::~FailedWrites() {
    WaitForSyncs();
    for (auto kept = _kept.begin(); kept != _kept.end();) {
        kept = TryWrite(kept->first, kept->second) ? _kept.erase(kept) : std::next(kept);
    }
    WaitForSyncs();
    for (const auto& [file, kept] : _kept) {
        Log::Warning("The disk did not take {}", file.string());
    }
}

bool FailedWrites::Replace(const std::filesystem::path& file, std::string bytes, bool withCopy) {
    Entry kept{.bytes = std::move(bytes), .withCopy = withCopy};
    if (_collected) {
        _collected->emplace_back(file, std::move(kept));
        return true;
    }
    KeepJournalNewest(file, kept);
    HandOver(file, std::move(kept));
    return !_full;
}

void FailedWrites::HandOver(const std::filesystem::path& file, Entry kept) {
    _latestWrite[file] = ++_writes;
    _kept.erase(file);
    // Real work, for which a virtual clock stands still.
    _replacements.Add(file, {.number = _latestWrite[file], .bytes = std::move(kept.bytes), .withCopy = kept.withCopy},
                      Engine::Get().BeginRealWork());
}

bool FailedWrites::ReplaceNow(const std::filesystem::path& file, Entry kept) {
    KeepJournalNewest(file, kept);
    if (TryWrite(file, kept)) {
        _kept.erase(file);
        Written();
        CloseJournalIfLanded();
        return true;
    }
    _kept.insert_or_assign(file, std::move(kept));
    return false;
}

// The journal must never finish a file with bytes older than its newest, nor with newer bytes ahead of the writes of
// other files that still wait before them: a kill would land the later save without the earlier ones. Writes of the
// files it holds may wait, since it finishes each of them with its newest bytes.
void FailedWrites::KeepJournalNewest(const std::filesystem::path& file, const Entry& kept) {
    if (!_journaled.contains(file)) {
        return;
    }
    if (_replacements.IsWaitingForAny([this](const auto& waiting) { return !_journaled.contains(waiting); })) {
        WaitForWrites();
    }
    if (const auto journaled = _journaled.find(file); journaled != _journaled.end()) {
        journaled->second = kept;
        if (!WriteJournal(_journaled)) {
            // Too big for it. Its grant's bytes go in place first: dropped while they wait, the file would leave the
            // others of its grant to land alone.
            WaitForWrites();
            if (_journaled.erase(file) > 0) {
                WriteJournal(_journaled);
            }
        }
    }
}

void FailedWrites::OpenJournal(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (folder != _journalFolder) {
        _journaled.clear();
    }
    _journalFolder = folder;
    _journal = std::make_unique<InPlaceFile>(file, "PVJN", journalHalfSize);
    std::map<std::filesystem::path, Entry> unfinished;
    if (const std::optional<std::string> payload = _journal->Read()) {
        try {
            std::string_view in = *payload;
            for (auto count = TakeNumber<std::uint32_t>(in); count > 0; --count) {
                const std::filesystem::path relative(std::string(TakeText(in)));
                const bool withCopy = TakeNumber<std::uint8_t>(in) != 0;
                Entry entry{.bytes = std::string(TakeText(in)), .withCopy = withCopy};
                if (!StaysInside(relative)) {
                    throw std::runtime_error("The journal names a file outside its folder");
                }
                unfinished.insert_or_assign(folder / relative, std::move(entry));
            }
            _journaled = std::move(unfinished);
        } catch (const std::exception& failure) {
            Log::Error("The journal of the last run cannot be read: {}", failure.what());
        }
    }
    _journal->Reserve();
    if (_journaled.empty()) {
        return;
    }
    Log::Info("Finishing {} writes that a stop cut short", _journaled.size());
    bool wroteAny = false;
    for (auto& [path, entry] : _journaled) {
        Entry kept = entry;
        if (TryWrite(path, kept)) {
            _kept.erase(path);
            wroteAny = true;
        } else {
            _kept.insert_or_assign(path, std::move(kept));
        }
    }
    if (wroteAny) {
        Written();
    }
    CloseJournalIfLanded();
}

bool FailedWrites::WriteTogether(std::vector<std::pair<std::filesystem::path, Entry>> writes) {
    // What came before them goes in place first: after a kill, the journal would land these without it.
    WaitForWrites();
    std::map<std::filesystem::path, Entry> journaled = _journaled;
    for (const auto& [file, entry] : writes) {
        journaled.insert_or_assign(file, entry);
    }
    // A file alone goes through the journal too: its caller must know that the disk has it, and a rename in the frame
    // waits for a busy disk's own journal (over half a second, measured, under another program's heavy writes).
    if (!writes.empty() && !WriteJournal(journaled)) {
        if (writes.size() > 1) {
            Log::Warning("The journal cannot hold {} files written together; they are written one by one",
                         writes.size());
        }
        bool written = true;
        for (auto& [file, entry] : writes) {
            written = ReplaceNow(file, std::move(entry)) && written;
        }
        return written;
    }
    // The disk has them now: a kill is finished from the journal, and what the writing thread is refused is kept
    // and tried again, with the journal standing until every one of them is in place.
    _journaled = std::move(journaled);
    for (auto& [file, entry] : writes) {
        HandOver(file, std::move(entry));
    }
    return true;
}

bool FailedWrites::WriteJournal(const std::map<std::filesystem::path, Entry>& journaled) {
    if (!_journal) {
        return false;
    }
    std::string payload;
    PutNumber(payload, static_cast<std::uint32_t>(journaled.size()));
    for (const auto& [file, entry] : journaled) {
        const std::string relative = file.lexically_relative(_journalFolder).generic_string();
        if (!StaysInside(relative)) {
            return false;
        }
        PutNumber(payload, static_cast<std::uint32_t>(relative.size()));
        payload += relative;
        PutNumber(payload, static_cast<std::uint8_t>(entry.withCopy ? 1 : 0));
        PutNumber(payload, static_cast<std::uint32_t>(entry.bytes.size()));
        payload += entry.bytes;
    }
    // A kill is what the journal is for: a power cut may take the files' own renames as well.
    if (!_journal->Write(payload, false)) {
        return false;
    }
    // The other half still holds files that have landed, and saves since may have replaced them: were the empty half
    // damaged, that one would be finished over them.
    return !journaled.empty() || _journal->Write(payload, false);
}

void FailedWrites::CloseJournalIfLanded() {
    const auto waiting = [this](const auto& entry) { return _replacements.IsWaiting(entry.first); };
    if (_journaled.empty() || std::ranges::any_of(_journaled, waiting)) {
        return;
    }
    // Only now: the writing thread tells of a refusal as it finishes the file, after the last look at what is kept.
    KeepRefused();
    if (std::ranges::any_of(_journaled, [this](const auto& entry) { return _kept.contains(entry.first); })) {
        return;
    }
    _journaled.clear();
    WriteJournal(_journaled);
}

bool FailedWrites::Append(const std::filesystem::path& file, std::string_view bytes) {
    if (const auto earlier = _kept.find(file); earlier != _kept.end()) {
        // Behind what is kept, so that the lines stay in order.
        earlier->second.bytes += bytes;
        return false;
    }
    Entry kept{.bytes = std::string(bytes), .append = true};
    if (TryWrite(file, kept)) {
        Written();
        return true;
    }
    _kept.insert_or_assign(file, std::move(kept));
    return false;
}

void FailedWrites::Forget(const std::filesystem::path& file, bool written) {
    if (_journaled.contains(file)) {
        // Its journaled bytes, and what waits before them, go in place first: dropped from the journal while they
        // wait, they would leave the others of their grant to land alone.
        WaitForWrites();
    }
    // Its writer may put newer bytes in place at once, which an older write must not follow.
    _replacements.Cancel(file);
    _latestWrite[file] = ++_writes;
    _kept.erase(file);
    // Whoever writes it now writes newer bytes, or none.
    if (_journaled.erase(file) > 0) {
        WriteJournal(_journaled);
        CloseJournalIfLanded();
    }
    if (written) {
        Written();
    }
}

std::optional<std::string> FailedWrites::Kept(const std::filesystem::path& file) {
    if (std::optional<std::string> waiting = _replacements.Waiting(file)) {
        return waiting;
    }
    // One that the writing thread has just been refused is kept from here on.
    KeepRefused();
    const auto kept = _kept.find(file);
    if (kept == _kept.end() || kept->second.append) {
        return std::nullopt;
    }
    return kept->second.bytes;
}

void FailedWrites::Retry() {
    _replacements.Wait();
    TakeRefusedSyncs();
    _nextRetry = Time::RealtimeSinceStartup() + retryInterval;
    bool wroteAny = false;
    for (auto kept = _kept.begin(); kept != _kept.end();) {
        if (TryWrite(kept->first, kept->second)) {
            kept = _kept.erase(kept);
            wroteAny = true;
        } else {
            ++kept;
        }
    }
    if (wroteAny) {
        Written();
        CloseJournalIfLanded();
    }
}

void FailedWrites::WaitForWrites() {
    _replacements.Finish();
    KeepRefused();
    CloseJournalIfLanded();
}

Wait FailedWrites::UntilWritten() const {
    return WaitUntil([this, last = _writes] { return _replacements.HasDone(last); });
}

void FailedWrites::WaitForSyncs() {
    WaitForWrites();
    _syncs.Wait();
    KeepRefused();
}

void FailedWrites::LoseKept() {
    WaitForSyncs();
    _kept.clear();
    _journaled.clear();
    _troubled = _full = _told = false;
}

bool FailedWrites::TryWrite(const std::filesystem::path& file, Entry& kept) {
    const std::uint64_t number = _latestWrite[file] = ++_writes;
    try {
        // Lines go on at once: nothing else writes their files, so they need not wait for the writing thread.
        if (kept.append) {
            Files::Append(file, kept.bytes);
            return true;
        }
        _replacements.Wait();
        std::vector<Files::UnsyncedFile> written;
        if (kept.withCopy) {
            written = Files::WriteWithCopyUnsynced(file, kept.bytes);
        } else {
            written.push_back(Files::WriteAtomicallyUnsynced(file, kept.bytes));
        }
        _syncs.Add(
            file,
            {.number = number, .bytes = std::move(kept.bytes), .withCopy = kept.withCopy, .files = std::move(written)});
        return true;
    } catch (const std::system_error& error) {
        Failed(file, error);
        return false;
    }
}

void FailedWrites::TakeRefusedSyncs() {
    KeepRefused();
    if (_replacements.TakeLanded()) {
        Written();
        CloseJournalIfLanded();
    }
}

void FailedWrites::KeepRefused() {
    std::vector<DiskSyncs::Refusal> refusals = _replacements.TakeRefusals();
    std::ranges::move(_syncs.TakeRefusals(), std::back_inserter(refusals));
    for (DiskSyncs::Refusal& refusal : refusals) {
        if (_latestWrite[refusal.file] != refusal.write.number) {
            continue;
        }
        try {
            std::rethrow_exception(refusal.error);
        } catch (const std::exception& error) {
            Failed(refusal.file, error);
        } catch (...) {
            Failed(refusal.file, std::runtime_error("The disk refused a write"));
        }
        _kept.insert_or_assign(refusal.file,
                               Entry{.bytes = std::move(refusal.write.bytes), .withCopy = refusal.write.withCopy});
    }
}

void FailedWrites::Failed(const std::filesystem::path& file, const std::exception& error) {
    if (!_kept.contains(file)) {
        Log::Warning("Kept to write again later: {}", error.what());
    }
    if (_kept.empty()) {
        _nextRetry = Time::RealtimeSinceStartup() + retryInterval;
    }
    _troubled = true;
    if (IsNoSpace(error) && !std::exchange(_full, true)) {
        onFull.Emit();
    }
}

// A write that got through says there is room again.
void FailedWrites::Written() {
    if (_kept.empty() && std::exchange(_troubled, false)) {
        _full = _told = false;
        onSettled.Emit();
    }
}

bool IsNoSpace(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system && (system->code() == std::errc::no_space_on_device || system->code().value() == EDQUOT);
}

} // namespace plinkary
