#pragma once

#include "engine/storage/Preferences.h"
#include "platform/sdk/IRemoteConfig.h"

namespace plinkary {

struct HttpResponse;

/// Remote configuration as one JSON object on the content host. A value that is not a text stands for its JSON.
class HostedRemoteConfig final : public IRemoteConfig, public Owner {
public:
    HostedRemoteConfig(std::string url, std::filesystem::path cacheFile);

    void SetDefaults(Values defaults) override { _defaults = std::move(defaults); }
    void Fetch(TimeSpan cacheExpiry, Callback<> onDone) override;
    LastFetchStatus GetLastFetchStatus() const override { return _status; }
    void Activate(Callback<> onDone) override;
    std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const override;
    std::string GetValue(std::string_view key) const override;

private:
    bool IsCacheYoungerThan(TimeSpan age) const;
    void Receive(const HttpResponse& response);

    std::string _url;
    KeyValueStore _cache;
    Values _defaults;
    Values _active;
    LastFetchStatus _status = LastFetchStatus::Pending;
};

} // namespace plinkary
