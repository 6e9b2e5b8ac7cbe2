/*
 * Sends each entry to standard error, if it reaches the threshold, and then to every registered
 * listener, under one process-wide lock that keeps entries from different threads apart.
 */
#include "foundation/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace plinkary {

namespace {

struct Listeners {
    // Recursive because listeners run with the lock held: one that logs or creates another
    // listener locks it again on the same thread.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<std::function<void(const LogEntry&)>>> all;
};

Listeners& GetListeners() {
    // Built on first use, so logging also works while other globals are being initialised.
    static Listeners listeners;
    return listeners;
}

std::atomic<LogType> consoleThreshold = LogType::Info;

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Warning:
        return "warning: ";
    case LogType::Error:
        return "error: ";
    case LogType::Exception:
        return "exception: ";
    case LogType::Info:
        break;
    }
    return "";
}

} // namespace

LogListener::LogListener(std::function<void(const LogEntry&)> onEntry)
    : _onEntry(std::make_shared<std::function<void(const LogEntry&)>>(std::move(onEntry))) {
    const std::lock_guard lock(GetListeners().mutex);
    GetListeners().all.push_back(_onEntry);
}

LogListener::~LogListener() {
    const std::lock_guard lock(GetListeners().mutex);
    std::erase(GetListeners().all, _onEntry);
}

void Log::Write(LogType type, std::string_view message) {
    const std::lock_guard lock(GetListeners().mutex);
    if (type >= consoleThreshold) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }

    const LogEntry entry{type, std::string(message)};
    // A copy, since a listener may add or remove listeners, which would invalidate iteration over
    // the original.
    const auto listeners = GetListeners().all;
    for (const auto& listener : listeners) {
        (*listener)(entry);
    }
}

void Log::SetConsoleThreshold(LogType type) {
    consoleThreshold = type;
}

void Log::Exception(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}

void Log::CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type. Outside a handler there is none,
        // and this would terminate the program.
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
    } catch (...) {
        Write(LogType::Exception, "An exception of an unknown type");
    }
}

} // namespace plinkary
