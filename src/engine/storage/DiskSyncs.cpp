#include "engine/storage/DiskSyncs.h"

#include <algorithm>
#include <iterator>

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
    ++_waiters;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _waiting.empty() && !_syncing; });
    --_waiters;
}

std::vector<DiskSyncs::Refusal> DiskSyncs::TakeRefusals() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_refusals, {});
}

void DiskSyncs::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        _changed.wait_for(lock, stop, gathering, [this] { return _waiters > 0; });
        auto batch = std::exchange(_waiting, {});
        _syncing = true;
        lock.unlock();
        std::vector<Refusal> refused;
        const auto refuse = [&](const std::filesystem::path& file, Write& write) {
            write.files.clear();
            refused.push_back({file, std::move(write), std::current_exception()});
        };
        std::set<std::filesystem::path> folders;
        for (auto& [file, write] : batch) {
            try {
                for (const Files::UnsyncedFile& written : write.files) {
                    written.Sync();
                }
                folders.insert(file.parent_path());
            } catch (...) {
                refuse(file, write);
            }
        }
        for (const std::filesystem::path& folder : folders) {
            try {
                Files::SyncFolder(folder);
            } catch (...) {
                for (auto& [file, write] : batch) {
                    if (file.parent_path() == folder && !write.files.empty()) {
                        refuse(file, write);
                    }
                }
            }
        }
        batch.clear();
        lock.lock();
        std::ranges::move(refused, std::back_inserter(_refusals));
        _syncing = false;
        _changed.notify_all();
    }
}

} // namespace plinkary
