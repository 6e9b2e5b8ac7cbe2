/*
 * Writes files on a background thread in the order they were added, and passes each one that went
 * in place to `_syncs`; a write that throws is kept with its error for `TakeRefusals`. One mutex
 * guards the queue, the file being written and the flags, and the disk work runs without it.
 * Waiters sleep on `_changed` and look again after each write, each cancel and the end of a run.
 */
#include "engine/storage/DiskReplacements.h"

#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"

#include <algorithm>
#include <thread>

namespace plinkary {

DiskReplacements::~DiskReplacements() {
    Finish();
}

void DiskReplacements::Finish() {
    Wait();
    // The ended thread stays joinable until it is joined, and destroying a joinable std::thread
    // ends the program.
    if (_thread.joinable()) {
        _thread.join();
    }
}

void DiskReplacements::Add(const std::filesystem::path& file, Write write, std::shared_ptr<void> busy) {
    const std::lock_guard lock(_mutex);
    if (!_busy) {
        _busy = std::move(busy);
    }
    _waiting.emplace_back(file, std::move(write));
    // A running thread checks the queue under this lock before it clears `_running`, so it is sure
    // to take the new entry.
    if (!std::exchange(_running, true)) {
        // The last one has done its work, and at most returns now.
        if (_thread.joinable()) {
            _thread.join();
        }
        _thread = std::thread([this] { Run(); });
    }
}

void DiskReplacements::Cancel(const std::filesystem::path& file) {
    std::unique_lock lock(_mutex);
    std::erase_if(_waiting, [&](const auto& waiting) { return waiting.first == file; });
    // Someone may wait for no more than those.
    _changed.notify_all();
    // An empty `_writing` differs from every path, so this waits only while this very file is
    // being written.
    _changed.wait(lock, [&] { return _writing != file; });
}

std::optional<std::string> DiskReplacements::Waiting(const std::filesystem::path& file) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _writing != file; });
    const auto newest =
        std::find_if(_waiting.rbegin(), _waiting.rend(), [&](const auto& waiting) { return waiting.first == file; });
    return newest == _waiting.rend() ? std::nullopt : std::optional(newest->second.bytes);
}

bool DiskReplacements::IsWaiting(const std::filesystem::path& file) const {
    const std::lock_guard lock(_mutex);
    return _writing == file ||
           std::ranges::any_of(_waiting, [&](const auto& waiting) { return waiting.first == file; });
}

bool DiskReplacements::IsWaitingForAny(const std::function<bool(const std::filesystem::path&)>& which) const {
    const std::lock_guard lock(_mutex);
    return (_writing && which(*_writing)) ||
           std::ranges::any_of(_waiting, [&](const auto& waiting) { return which(waiting.first); });
}

bool DiskReplacements::HasDone(std::uint64_t number) const {
    const std::lock_guard lock(_mutex);
    return IsDone(number);
}

void DiskReplacements::WaitFor(std::uint64_t number) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return IsDone(number); });
}

bool DiskReplacements::IsDone(std::uint64_t number) const {
    // The front of the queue has its lowest number. While 5 is being written and 6 waits, 4 is
    // done and 5 is not. A refused write counts as done too.
    return (!_writing || _writingNumber > number) && (_waiting.empty() || _waiting.front().second.number > number);
}

void DiskReplacements::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_running; });
}

std::vector<DiskReplacements::Refusal> DiskReplacements::TakeRefusals() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_refusals, {});
}

bool DiskReplacements::TakeLanded() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_landed, false);
}

void DiskReplacements::Run() {
    // Let go only once this object may be gone.
    std::shared_ptr<void> busy;
    std::unique_lock lock(_mutex);
    while (!_waiting.empty()) {
        auto [file, write] = std::move(_waiting.front());
        _waiting.pop_front();
        // Set under the same lock as the pop, so that nobody finds the file neither waiting nor
        // under way.
        _writing = file;
        _writingNumber = write.number;
        lock.unlock();
        std::exception_ptr error;
        try {
            if (write.withCopy) {
                write.files = Files::WriteWithCopyUnsynced(file, write.bytes);
            } else {
                write.files.push_back(Files::WriteAtomicallyUnsynced(file, write.bytes));
            }
        } catch (...) {
            error = std::current_exception();
        }
        // Handed over before `_writing` is cleared, so that whoever waits for this write finds it
        // already with `_syncs`.
        if (!error) {
            _syncs.Add(file, std::move(write));
        }
        lock.lock();
        if (error) {
            _refusals.push_back({file, std::move(write), error});
        } else {
            _landed = true;
        }
        _writing.reset();
        _changed.notify_all();
    }
    busy = std::move(_busy);
    _running = false;
    _changed.notify_all();
    lock.unlock();
}

} // namespace plinkary
