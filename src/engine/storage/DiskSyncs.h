#pragma once

#include "foundation/files/Files.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plinkary {

/// Waits for the disk on a thread of its own, for files that a write has already put in place, so that no frame waits
/// for a sync that only a power cut would miss. The files of one write are synced in their order; a newer write of the
/// same file makes an older one's sync needless. A write whose sync the disk refuses comes back with its bytes.
class DiskSyncs {
public:
    struct Write {
        /// Tells a write from a later one of the same file.
        std::uint64_t number = 0;
        std::string bytes;
        bool withCopy = false;
        std::vector<Files::UnsyncedFile> files;
    };
    struct Refusal {
        std::filesystem::path file;
        Write write;
        std::exception_ptr error;
    };

    /// Syncs what is still waiting.
    ~DiskSyncs();

    void Add(const std::filesystem::path& file, Write write);
    /// Waits until every sync handed over has been tried.
    void Wait();
    std::vector<Refusal> TakeRefusals();

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<std::filesystem::path, Write> _waiting;
    bool _syncing = false;
    std::vector<Refusal> _refusals;
    /// Started at the first write; last, so that it stops before the rest goes.
    std::jthread _thread;
};

} // namespace plinkary
