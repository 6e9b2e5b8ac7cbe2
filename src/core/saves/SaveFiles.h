#pragma once

#include "core/saves/SimpleCrypto.h"
#include "foundation/json/RecordSlots.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace plinkary {

class FailedWrites;

/// Reads and writes enciphered records without losing what is on disk: a file is replaced atomically, with a checked
/// copy beside it that stands in for a damaged file; an unreadable one is moved aside first; and top-level members
/// that this build does not know are written back. A write that the disk refuses goes to `FailedWrites`, which tries
/// it again until it gets through or a newer one replaces it.
class SaveFiles {
public:
    /// Without a cipher the files are plain text.
    explicit SaveFiles(std::unique_ptr<ICryptoPlugin> cryptoPlugin);
    /// Finishes the writes that are still waiting.
    ~SaveFiles();

    /// Null when the file is missing or unreadable; the latter is logged. The copy stands in for a damaged file.
    std::shared_ptr<void> Read(const std::filesystem::path& path, const RecordSlot& slot);
    /// Whether the record was unreadable in the file and its copy, and has not been given back since. Lasts across
    /// restarts until `ForgetLoss`.
    bool IsLost(const std::filesystem::path& path) const { return _lost.contains(path); }
    void ForgetLoss(const std::filesystem::path& path);
    /// `record` points at the slot's own type. The bytes go to `FailedWrites`, which puts the file in place on its
    /// writing thread; false when the disk has said that it is full.
    /// Bytes that this store last put in place, and that nothing has replaced since, are not written again.
    bool Write(const std::filesystem::path& path, const RecordSlot& slot, const void* record);
    /// The same, but the record is encoded and the file written on a thread of its own, so that the caller waits for
    /// neither. `snapshot` points at the slot's own type, and nothing may change it any more. A later write of the
    /// same file replaces one that has not started; the file goes in place after those handed over before it. What
    /// the disk refused is kept, encoded, at the next call on the caller's thread, or at the next retry. A file that
    /// the journal of a grant still holds is written as `Write` writes it, so that the journal gets its newest bytes.
    void WriteInBackground(const std::filesystem::path& path, const RecordSlot& slot,
                           std::shared_ptr<const void> snapshot);
    /// Waits until the writes in the background have been tried.
    void Flush();
    /// After the writes of other files handed over before it are in place, or kept. A missing file is no error.
    void Delete(const std::filesystem::path& path);

    /// The next write of this file carries nothing over from what was read.
    void ForgetUnknownMembers(const std::filesystem::path& path) { _unknownMembers.erase(path); }

private:
    std::shared_ptr<void> Decode(const std::filesystem::path& path, const RecordSlot& slot, const std::string& bytes);
    /// Rewrites the file from a sound copy, or the copy from a sound file.
    void Mend(const std::filesystem::path& path, const std::optional<std::string>& bytes,
              const std::optional<std::string>& copy, bool fromCopy);
    void MarkLossOnDisk(const std::filesystem::path& path);
    /// A write that waits for the thread: the record and what goes into its file besides.
    struct Waiting {
        RecordSlot slot;
        std::shared_ptr<const void> snapshot;
        std::optional<std::string> unknownMembers;
        /// Whose files, handed over before this write, go in place first.
        FailedWrites* writes = nullptr;
        /// The last of them.
        std::uint64_t after = 0;
    };

    std::string Encode(const std::filesystem::path& path, const RecordSlot& slot, const void* record);
    /// Also runs on the writing thread: it reads nothing but its arguments and the cipher.
    std::string Encode(const RecordSlot& slot, const void* record,
                       const std::optional<std::string>& unknownMembers) const;
    /// What a save does to the disk before it writes the file.
    void PrepareToReplace(const std::filesystem::path& path);
    void SetAsideIfDamaged(const std::filesystem::path& path);
    /// Drops a waiting write of the file, and waits for one that has started.
    void Supersede(const std::filesystem::path& path);
    /// Hands what the thread could not write to `FailedWrites`, unless a newer write of the same file has come since.
    void CollectBackground();
    void WriteWaiting(const std::stop_token& stop);

    std::unique_ptr<ICryptoPlugin> _cryptoPlugin;
    std::set<std::filesystem::path> _damaged;
    std::set<std::filesystem::path> _lost;
    /// What the last write of each file put in place, until anything else may have changed the file.
    std::map<std::filesystem::path, std::string> _inPlace;
    /// As JSON objects.
    std::map<std::filesystem::path, std::string> _unknownMembers;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    /// Each file that waits, in the order of the paths.
    std::map<std::filesystem::path, Waiting> _waiting;
    std::optional<std::filesystem::path> _writing;
    /// What the thread could not write, and what it wrote; both for the caller's thread to take.
    std::map<std::filesystem::path, std::string> _failedInBackground;
    std::set<std::filesystem::path> _writtenInBackground;
    /// Started at the first write in the background; last, so that it stops before the rest goes.
    std::jthread _writer;
};

} // namespace plinkary
