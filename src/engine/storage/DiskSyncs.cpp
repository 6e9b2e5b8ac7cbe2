/*
 * Syncs one write at a time on a thread that starts with the first `Add` and stays until the
 * object goes. `_waiting` holds one write for each path, and they are taken in path order, not in
 * order of arrival. The first sync that throws ends the work on its write, which is kept for
 * `TakeRefusals`.
 */
#include "engine/storage/DiskSyncs.h"

namespace plinkary {

DiskSyncs::~DiskSyncs() {
    Wait();
}

void DiskSyncs::Add(const std::filesystem::path& file, Write write) {
    const std::lock_guard lock(_mutex);
    // The older write's files are closed unsynced: the newer one's sync puts the same names on the disk.
    _waiting.insert_or_assign(file, std::move(write));
    if (!_thread.joinable()) {
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    _changed.notify_all();
}

void DiskSyncs::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_syncing; });
}

std::vector<DiskSyncs::Refusal> DiskSyncs::TakeRefusals() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_refusals, {});
}

void DiskSyncs::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request this still returns true while writes are left, so the queue is emptied
    // before the thread ends.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        auto next = _waiting.extract(_waiting.begin());
        _syncing = true;
        lock.unlock();
        std::exception_ptr error;
        try {
            for (const Files::UnsyncedFile& file : next.mapped().files) {
                file.Sync();
            }
        } catch (...) {
            error = std::current_exception();
        }
        next.mapped().files.clear();
        lock.lock();
        if (error) {
            _refusals.push_back({next.key(), std::move(next.mapped()), error});
        }
        _syncing = false;
        _changed.notify_all();
    }
}

} // namespace plinkary
