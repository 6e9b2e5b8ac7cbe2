#include "platform/sdk/FileCrashReporter.h"

#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {

FileCrashReporter::FileCrashReporter(std::filesystem::path file) : _file(std::move(file)) {}

void FileCrashReporter::SetUserId(std::string userId) {
    const std::lock_guard lock(_mutex);
    _userId = std::move(userId);
}

// Through the writer of every other file, so that a full disk keeps the report for later and throws nothing. The
// writer lives on the main thread: a report from elsewhere is handed to it there.
void FileCrashReporter::LogException(std::string_view message) {
    std::string line;
    {
        const std::lock_guard lock(_mutex);
        const Json report = {{"time", DeviceClock::UtcNow().ToIso8601()}, {"user", _userId}, {"message", message}};
        line = DumpJson(report) + '\n';
    }
    const auto append = [file = _file, line = std::move(line)] {
        // A fault that repeats every frame must not fill the disk.
        Files::SetAsideWhenLarger(file, maxBytes);
        FailedWrites::Get().Append(file, line);
    };
    if (ThreadPool::IsMainThread()) {
        append();
    } else if (Engine* const engine = Engine::TryGet()) {
        engine->Post(Callback<>::Unowned(append));
    }
}

void FileCrashReporter::OnLog(const LogEntry& entry) {
    if (entry.type == LogType::Exception) {
        LogException(entry.message);
    }
}

} // namespace plinkary
