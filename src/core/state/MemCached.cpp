/*
 * Keeps a process-wide map of values, each with an expiry second and a category. No timer cleans
 * it: each read first sweeps out what has expired, and then looks up the key.
 */
#include "core/state/MemCached.h"

#include "engine/Engine.h"
#include "foundation/time/DateTimeUtil.h"

#include <map>

namespace plinkary {
namespace {

struct CacheData {
    Param data;
    std::chrono::seconds expireTime;
    std::string category;
};

auto& Entries() {
    // The transparent comparison lets a string_view be looked up without building a string.
    return ProcessWide<std::map<std::string, CacheData, std::less<>>>();
}

std::chrono::seconds Now() {
    return std::chrono::seconds(DateTimeUtil::TimeSinceEpoch());
}

} // namespace

void MemCached::Set(std::string_view key, Param data, std::chrono::seconds lifespan, std::string_view category) {
    if (!key.empty() && data.HasValue()) {
        // Setting a key again replaces its value, expiry and category together. Set at second 100
        // with a lifespan of 5, an entry expires at 105: it is still found then, and swept at 106.
        Entries().insert_or_assign(std::string(key),
                                   CacheData{std::move(data), Now() + lifespan, std::string(category)});
    }
}

Param MemCached::GetParam(std::string_view key, bool isRemove) {
    CheckExpiredData();
    const auto found = Entries().find(key);
    if (found == Entries().end()) {
        return {};
    }
    return isRemove ? Entries().extract(found).mapped().data : found->second.data;
}

void MemCached::Clear(std::string_view category) {
    std::erase_if(Entries(), [category](const auto& entry) { return entry.second.category == category; });
}

void MemCached::CheckExpiredData() {
    std::erase_if(Entries(), [now = Now()](const auto& entry) { return entry.second.expireTime < now; });
}

} // namespace plinkary
