#pragma once

#include "engine/storage/DiskSyncs.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace plinkary {

/// Replaces files on a thread of its own, so that no frame waits while the disk's journal is busy, and then hands each
/// one to `DiskSyncs`. The files go in place in the order in which they came, so that a kill leaves the disk as the
/// game left it at some moment: an earlier one than the newest, at worst. The thread lives only while there is work,
/// so that a copy of the process forked while none is waiting starts its own; it is joined before the next one starts
/// and by a wait on the main thread, so that what it holds is freed by then.
class DiskReplacements {
public:
    using Write = DiskSyncs::Write;
    using Refusal = DiskSyncs::Refusal;

    explicit DiskReplacements(DiskSyncs& syncs) : _syncs(syncs) {}
    /// Puts in place what is still waiting.
    ~DiskReplacements();
    DiskReplacements(const DiskReplacements&) = delete;
    DiskReplacements& operator=(const DiskReplacements&) = delete;

    /// `busy` is held until nothing waits any more.
    void Add(const std::filesystem::path& file, Write write, std::shared_ptr<void> busy = {});
    /// Drops what waits for the file, and waits for a write of it that has started.
    void Cancel(const std::filesystem::path& file);
    /// The newest bytes waiting for the file, after waiting for a write of it that has started.
    std::optional<std::string> Waiting(const std::filesystem::path& file);
    /// Whether the file has a write waiting or under way.
    bool IsWaiting(const std::filesystem::path& file) const;
    /// Whether a file of which `which` says true has a write waiting or under way.
    bool IsWaitingForAny(const std::function<bool(const std::filesystem::path&)>& which) const;
    /// Whether no write numbered `number` or lower waits or is under way; the numbers come in rising order.
    bool HasDone(std::uint64_t number) const;
    /// Waits until `HasDone(number)`. Callable from any thread.
    void WaitFor(std::uint64_t number);
    /// Waits until every write handed over has been tried. Callable from any thread.
    void Wait();
    /// `Wait`, and the thread is gone with what it held. Main thread only.
    void Finish();
    std::vector<Refusal> TakeRefusals();
    /// Whether a write has gone in place since the last call: the disk takes writes.
    bool TakeLanded();

private:
    void Run();
    bool IsDone(std::uint64_t number) const;

    DiskSyncs& _syncs;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::pair<std::filesystem::path, Write>> _waiting;
    std::optional<std::filesystem::path> _writing;
    std::uint64_t _writingNumber = 0;
    bool _running = false;
    /// Touched on the main thread only.
    std::thread _thread;
    std::shared_ptr<void> _busy;
    std::vector<Refusal> _refusals;
    /// A flag rather than a list, so that nothing the thread leaves outlives a wait for it.
    bool _landed = false;
};

} // namespace plinkary
