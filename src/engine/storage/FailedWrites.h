#pragma once

#include "engine/routines/Routine.h"
#include "engine/storage/DiskReplacements.h"
#include "engine/storage/DiskSyncs.h"
#include "engine/storage/InPlaceFile.h"
#include "foundation/Owner.h"
#include "foundation/Signal.h"
#include "foundation/time/Seconds.h"

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plinkary {

/// Every file the game writes goes through here, so that a disk that refuses a write loses nothing and throws nothing
/// into the frame loop: the bytes are kept, in memory, and tried again every few seconds until the disk takes them or
/// a newer write of the same file replaces them. Whoever finds the disk full, the player hears of it once.
/// A file replaced whole goes in place on a thread of its own, in the order of the writes, and its wait for the disk
/// on another: a frame waits for neither. What the disk refuses there is kept here at the end of a frame. `Kept` has
/// the newest bytes of a file until they are in place, for every reader that must see them; a kill keeps the writes
/// that are in place, and a pause of the game waits for them all. Writes that land together go into a journal, after
/// what they must not overtake is in place, and then to the writing thread; a kill is finished from the journal.
/// Main thread only; it lasts through reboots, so that a new save store still reads what the disk has not taken.
class FailedWrites final : public Owner {
public:
    static constexpr Seconds retryInterval{2};

    /// How much a journal holds: the bytes of the files of one grant, with room to spare.
    static constexpr std::size_t journalHalfSize = 192 * 1024;

    /// The whole-file writes made while it lives reach the disk on `Commit`, and together across a kill: they are
    /// written first into the journal, and an unfinished journal is finished at the next start (`OpenJournal`). A
    /// single write goes through the journal too, since its caller must know that the disk has it. When the journal
    /// cannot hold them, they are written in the frame in the order in which they came. One inside another joins it.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

        /// True when the disk holds them: the journal does, and the files go in place on the writing thread, or
        /// each file written in the frame holds its bytes now. What is refused is kept, as `Replace` keeps it, and the
        /// journal stands until every file it names is in place. One that joins another says true, and the other tells.
        bool Commit();

    private:
        bool _outermost;
    };

    static FailedWrites& Get();
    /// Whether a `Together` is gathering writes now.
    bool IsGathering() const { return _collected.has_value(); }
    FailedWrites();
    /// Tries once more; what still does not go through is lost with the process.
    ~FailedWrites() override;
    FailedWrites(const FailedWrites&) = delete;
    FailedWrites& operator=(const FailedWrites&) = delete;

    /// The journal of writes that land together, in `folder`, which names what it holds relative to it. Reserves
    /// its room while there is some, and first finishes what an earlier run left in it; call it before anything in the
    /// folder is read.
    void OpenJournal(const std::filesystem::path& file, const std::filesystem::path& folder);
    /// Whether this process has opened the journal, and so finished what an earlier run left in it.
    bool IsJournalOpen() const { return _journal != nullptr; }
    /// Whether the journal holds the file: the bytes that a grant gave it may not be in place yet.
    bool IsJournaled(const std::filesystem::path& file) const { return _journaled.contains(file); }

    /// Replaces the file whole, with a checked copy beside it where asked, on the writing thread; what the disk refuses
    /// there is kept. False when the disk has said that it is full and nothing has got through since.
    bool Replace(const std::filesystem::path& file, std::string bytes, bool withCopy = false);
    /// Adds to the end of the file. True when it is on the disk now; otherwise it is kept behind what is already kept.
    bool Append(const std::filesystem::path& file, std::string_view bytes);
    /// For a writer that keeps nothing back, such as a database that would not open: only counts the failure.
    void Refused(const std::filesystem::path& file, const std::exception& error) { Failed(file, error); }
    /// The writer put the file on the disk itself, or no longer wants it: nothing kept for it is written.
    void Forget(const std::filesystem::path& file, bool written = false);
    /// What is kept or waits to replace the file with, for a reader that must see the newest bytes.
    std::optional<std::string> Kept(const std::filesystem::path& file);

    /// The disk said it had no room, and nothing has got through since.
    bool IsFull() const { return _full; }
    bool HasKept() const { return !_kept.empty(); }
    /// True once each time the disk fills: whoever tells the player takes it, so that they hear it once.
    bool TakeNotice() { return _full && !std::exchange(_told, true); }
    /// Tries what is kept now rather than at the next retry.
    void Retry();
    /// Tries what is kept at the end of this frame, for whoever has just made room.
    void RetrySoon() { _nextRetry = {}; }
    /// Waits until every file written is in place, which a kill keeps, and keeps what the disk refused; a journal
    /// whose files are all in place is emptied. Those that landed are told at the end of the frame.
    void WaitForWrites();
    /// For a routine whose next save must come after the writes handed over so far, such as a grant's: the frames go
    /// on while it waits for them to be in place, rather than the save's own frame.
    Wait UntilWritten() const;
    /// Waits until the disk has answered for every file written, and keeps what it refused.
    void WaitForSyncs();
    /// Tells the writes handed over so far from later ones, for `WaitForWritesFromAnyThread`.
    std::uint64_t LastWrite() const { return _writes; }
    /// Only waits until the files handed over by the time `LastWrite` answered `last` have been tried: for a writer on
    /// another thread whose file must not go in place before them, and need not wait for later ones. Callable from any
    /// thread.
    void WaitForWritesFromAnyThread(std::uint64_t last) { _replacements.WaitFor(last); }
    /// For tests: forgets what is kept, as a kill of the process does; what is on the disk stays.
    void LoseKept();

    Signal<> onFull;
    /// Everything kept has reached the disk.
    Signal<> onSettled;

private:
    struct Entry {
        std::string bytes;
        bool append = false;
        bool withCopy = false;
    };

    /// Writes now, a file written whole after what waits on the writing thread; its bytes go on with its sync.
    bool TryWrite(const std::filesystem::path& file, Entry& kept);
    /// `Replace` in the frame, for writes whose caller must know whether they are in place.
    bool ReplaceNow(const std::filesystem::path& file, Entry kept);
    /// Gives the file's newest bytes to the writing thread.
    void HandOver(const std::filesystem::path& file, Entry kept);
    /// Keeps the writes that the disk refused, and tells of those that landed: only at the end of a frame or before
    /// a retry, since whoever hears that the disk has settled saves again, and would otherwise do so in the middle of a
    /// write.
    void TakeRefusedSyncs();
    /// Keeps the writes that the disk refused, unless the file has been written or forgotten since.
    void KeepRefused();
    /// Puts the newer bytes of a file that the journal holds into it, once nothing waits before them that it does not
    /// hold.
    void KeepJournalNewest(const std::filesystem::path& file, const Entry& kept);
    void Failed(const std::filesystem::path& file, const std::exception& error);
    void Written();
    /// Writes what is collected, through the journal where it holds it.
    bool WriteTogether(std::vector<std::pair<std::filesystem::path, Entry>> writes);
    /// Writes the journal with what waits in it; false when it cannot hold that.
    bool WriteJournal(const std::map<std::filesystem::path, Entry>& journaled);
    /// Empties the journal once every file that it names is in place.
    void CloseJournalIfLanded();

    std::map<std::filesystem::path, Entry> _kept;
    /// Something has been kept since everything was last on the disk.
    bool _troubled = false;
    bool _full = false;
    bool _told = false;
    Seconds _nextRetry{};
    /// The latest write of each file, to tell whether a refused sync is still the file's newest.
    std::map<std::filesystem::path, std::uint64_t> _latestWrite;
    std::uint64_t _writes = 0;
    /// Whole-file writes collected by a `Together`, in order.
    std::optional<std::vector<std::pair<std::filesystem::path, Entry>>> _collected;
    std::unique_ptr<InPlaceFile> _journal;
    std::filesystem::path _journalFolder;
    /// What the journal holds: the newest bytes of files written together, until each of them is on the disk.
    std::map<std::filesystem::path, Entry> _journaled;
    DiskSyncs _syncs;
    /// After `_syncs`, which it hands its files to, so that it goes first.
    DiskReplacements _replacements{_syncs};
};

/// Whether an error says that the disk, or the user's share of it, is full.
bool IsNoSpace(const std::exception& error);

} // namespace plinkary
