#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plinkary {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
};

/// Hears every log entry for as long as it exists, on the thread that wrote the entry.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> onEntry);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::shared_ptr<std::function<void(const LogEntry&)>> _onEntry;
};

/// The debug log, usable from any thread. With arguments the text is a fmt pattern; alone it is taken as it is.
namespace Log {

void Write(LogType type, std::string_view message);

/// Entries below `type` are left out of standard error. Listeners still hear them.
void SetConsoleThreshold(LogType type);

inline void Info(std::string_view message) {
    Write(LogType::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogType::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Warning(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::format(pattern, first, rest...));
}

/// An exception that nobody expected. Tests fail on these entries.
void Exception(const std::exception& exception);
/// The same from inside a `catch (...)`.
void CurrentException();

} // namespace Log

} // namespace plinkary
