#include "engine/storage/FailedWrites.h"

#include "engine/Engine.h"
#include "foundation/Log.h"
#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"

#include <cerrno>
#include <system_error>

namespace plinkary {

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
    if (TryWrite(file, kept)) {
        _kept.erase(file);
        Written();
        return true;
    }
    _kept.insert_or_assign(file, std::move(kept));
    return false;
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
    _latestWrite[file] = ++_writes;
    _kept.erase(file);
    if (written) {
        Written();
    }
}

std::optional<std::string> FailedWrites::Kept(const std::filesystem::path& file) const {
    const auto kept = _kept.find(file);
    if (kept == _kept.end() || kept->second.append) {
        return std::nullopt;
    }
    return kept->second.bytes;
}

void FailedWrites::Retry() {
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
    }
}

void FailedWrites::WaitForSyncs() {
    _syncs.Wait();
    TakeRefusedSyncs();
}

bool FailedWrites::TryWrite(const std::filesystem::path& file, Entry& kept) {
    const std::uint64_t number = _latestWrite[file] = ++_writes;
    try {
        if (kept.append) {
            Files::Append(file, kept.bytes);
            return true;
        }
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
    for (DiskSyncs::Refusal& refusal : _syncs.TakeRefusals()) {
        if (_latestWrite[refusal.file] != refusal.write.number) {
            continue;
        }
        try {
            std::rethrow_exception(refusal.error);
        } catch (const std::exception& error) {
            Failed(refusal.file, error);
        } catch (...) {
            Failed(refusal.file, std::runtime_error("The disk refused a sync"));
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
