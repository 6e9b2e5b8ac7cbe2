#pragma once

#include "foundation/Signal.h"
#include "foundation/time/DateTime.h"

#include <optional>
#include <vector>

namespace plinkary {

/// One log line of the ad code.
struct AdLog {
    std::string condition;
    LogType type = LogType::Info;
    DateTime time;
};

/// Keeps what the ad code logs, from `Init` on. Lines from any thread arrive on the main one.
class AdLogReceiver final : public Owner {
public:
    static AdLogReceiver& Get();

    /// Starts afresh.
    void Init();

    /// The listener first gets every line so far.
    void AddListener(const Callback<const AdLog&>& listener);
    void RemoveListener(const Lifetime& owner) { _logCallback.Disconnect(owner); }

    /// The line as markup, with its time in the other colour than that of the line printed before.
    std::string Print(const AdLog& log);

private:
    void Keep(const LogEntry& entry);

    std::vector<AdLog> _logs;
    Signal<const AdLog&> _logCallback;
    std::optional<LogListener> _listener;
    bool _isOdd = false;
};

} // namespace plinkary
