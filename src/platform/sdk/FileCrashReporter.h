#pragma once

#include "foundation/Log.h"
#include "platform/sdk/ICrashReporter.h"

#include <filesystem>
#include <mutex>

namespace plinkary {

/// Appends reports to a file, one JSON object a line. Every logged exception becomes one too, from any thread.
class FileCrashReporter final : public ICrashReporter {
public:
    /// Beyond it, the file is set aside and a new one begins.
    static constexpr std::uintmax_t maxBytes = 1 << 20;

    explicit FileCrashReporter(std::filesystem::path file);

    void SetUserId(std::string userId) override;
    void LogException(std::string_view message) override;

private:
    void OnLog(const LogEntry& entry);

    std::filesystem::path _file;
    std::mutex _mutex;
    std::string _userId;
    LogListener _log{[this](const LogEntry& entry) { OnLog(entry); }};
};

} // namespace plinkary
