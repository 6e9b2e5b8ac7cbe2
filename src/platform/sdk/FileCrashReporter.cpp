#include "platform/sdk/FileCrashReporter.h"

#include "foundation/json/Json.h"
#include "foundation/time/DeviceClock.h"

#include <fstream>

namespace plinkary {
namespace {

/// A fault that repeats every frame must not fill the disk: a full file replaces the one before it.
void SetAsideWhenFull(const std::filesystem::path& file) {
    constexpr std::uintmax_t maxBytes = 1 << 20;
    std::error_code error;
    if (std::filesystem::file_size(file, error) > maxBytes && !error) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
}

} // namespace

FileCrashReporter::FileCrashReporter(std::filesystem::path file) : _file(std::move(file)) {}

void FileCrashReporter::SetUserId(std::string userId) {
    const std::lock_guard lock(_mutex);
    _userId = std::move(userId);
}

void FileCrashReporter::LogException(std::string_view message) {
    const std::lock_guard lock(_mutex);
    const Json report = {{"time", DeviceClock::UtcNow().ToIso8601()}, {"user", _userId}, {"message", message}};
    SetAsideWhenFull(_file);
    std::ofstream(_file, std::ios::app) << DumpJson(report) << '\n';
}

void FileCrashReporter::OnLog(const LogEntry& entry) {
    if (entry.type == LogType::Exception) {
        LogException(entry.message);
    }
}

} // namespace plinkary
