#pragma once

#include "foundation/Callback.h"
#include "foundation/time/TimeSpan.h"

#include <map>
#include <string>
#include <vector>

namespace plinkary {

enum class LastFetchStatus { Success, Failure, Pending };

/// Texts by key that the operators set. Fetched values take effect once activated, and then last across launches.
/// Every callback comes on the main thread, on a later frame.
class IRemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~IRemoteConfig() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// Succeeds without a request while the last fetched values are younger than `cacheExpiry`.
    virtual void Fetch(TimeSpan cacheExpiry, Callback<> onDone) = 0;
    virtual LastFetchStatus GetLastFetchStatus() const = 0;
    virtual void Activate(Callback<> onDone) = 0;

    /// Of defaults and active values alike.
    virtual std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const = 0;
    /// The active value, or else the default, or else the empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

} // namespace plinkary
