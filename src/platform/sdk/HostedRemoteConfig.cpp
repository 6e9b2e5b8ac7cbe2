/*
 * Downloads a JSON object of settings over HTTP, keeps its text in a key-value store, and answers
 * lookups from the copy that has been activated. A fetched body first rests under "fetched", where
 * it changes no lookup. Activate parses it, puts it in use and copies it to "active", from which
 * the constructor restores the values at the next launch.
 */
#include "platform/sdk/HostedRemoteConfig.h"

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "foundation/json/Json.h"
#include "foundation/time/DeviceClock.h"

#include <set>

namespace plinkary {
namespace {

constexpr std::string_view FetchedKey = "fetched";
constexpr std::string_view FetchedAtKey = "fetchedAt";
constexpr std::string_view ActiveKey = "active";

/// Start-up waits for the first fetch, so a silent server must not hold it up for long.
constexpr Seconds FetchTimeout = 10s;

// Gives nothing for text that is not a JSON object, so that callers can keep what they have. {"a":
// "x", "b": 5} becomes a = x, without quotes, and b = 5.
std::optional<IRemoteConfig::Values> ParseValues(std::string_view text) {
    const auto document = TryParseJson(text);
    if (!document || !document->is_object()) {
        return std::nullopt;
    }
    IRemoteConfig::Values values;
    for (const auto& [key, value] : document->items()) {
        values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return values;
}

} // namespace

HostedRemoteConfig::HostedRemoteConfig(std::string url, std::filesystem::path cacheFile)
    : _url(std::move(url)),
      _cache(std::move(cacheFile)),
      _active(ParseValues(_cache.GetString(ActiveKey)).value_or(Values())) {}

void HostedRemoteConfig::Fetch(TimeSpan cacheExpiry, Callback<> onDone) {
    // A young cache needs no request. The callback is still posted rather than called here, so
    // that it never runs inside Fetch.
    if (IsCacheYoungerThan(cacheExpiry)) {
        _status = LastFetchStatus::Success;
        Engine::Get().Post(std::move(onDone));
        return;
    }
    _status = LastFetchStatus::Pending;
    const auto onResponse = [this, onDone](const HttpResponse& response) {
        Receive(response);
        onDone();
    };
    HttpClient::Get().Send({.url = _url}, {this, onResponse}, {.timeout = FetchTimeout});
}

bool HostedRemoteConfig::IsCacheYoungerThan(TimeSpan age) const {
    const auto fetchedAt = DateTime::TryParse(_cache.GetString(FetchedAtKey));
    const DateTime now = DeviceClock::UtcNow();
    // A stamp later than the device's clock, as after the clock was set back, counts as old, and
    // so does a missing one. For an age of 12 h, a stamp of 11 h ago is young and one of exactly
    // 12 h ago is not; an age of zero always leads to a request.
    return fetchedAt && *fetchedAt <= now && now - *fetchedAt < age;
}

void HostedRemoteConfig::Receive(const HttpResponse& response) {
    // The body is parsed here only to check it. A failure leaves the earlier body and its stamp in
    // place, so Activate can still use them.
    if (!response.IsSuccess() || !ParseValues(response.body)) {
        Log::Warning("No remote configuration was received (status {}) {}", response.status, response.error);
        _status = LastFetchStatus::Failure;
        return;
    }
    _cache.SetString(FetchedKey, response.body);
    _cache.SetString(FetchedAtKey, DeviceClock::UtcNow().ToIso8601());
    _status = LastFetchStatus::Success;
}

void HostedRemoteConfig::Activate(Callback<> onDone) {
    const std::string fetched = _cache.GetString(FetchedKey);
    // With nothing readable fetched, the active values stay as they are, and onDone is posted all
    // the same.
    if (auto values = ParseValues(fetched)) {
        _active = std::move(*values);
        _cache.SetString(ActiveKey, fetched);
    }
    Engine::Get().Post(std::move(onDone));
}

std::vector<std::string> HostedRemoteConfig::GetKeysByPrefix(std::string_view prefix) const {
    // The set lists a key once even if it has both a default and an active value, and puts the
    // result in alphabetical order.
    std::set<std::string> keys;
    for (const Values* values : {&_defaults, &_active}) {
        for (const auto& [key, value] : *values) {
            if (key.starts_with(prefix)) {
                keys.insert(key);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

std::string HostedRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto entry = values->find(key); entry != values->end()) {
            return entry->second;
        }
    }
    return "";
}

} // namespace plinkary
