#include "platform/analytics/AnalyticsFile.h"

#include "engine/Engine.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Log.h"
#include "foundation/json/Json.h"

namespace plinkary {
AnalyticsServices& AnalyticsServices::Get() {
    return ProcessWide<AnalyticsServices>();
}

AnalyticsServices::AnalyticsServices()
    : sink(std::make_shared<AnalyticsFile>(Folders::PersistentData() / "analytics.jsonl")) {}

void AnalyticsFile::Send(std::string_view provider, std::string_view operation, std::string_view name,
                         const AnalyticParams& parameters) {
    if (failingProviders.contains(provider)) {
        throw std::runtime_error(fmt::format("The {} service is unavailable", provider));
    }
    const Json line = {
        {"provider", provider}, {"operation", operation}, {"event", name}, {"parameters", ToJson(parameters)}};
    FailedWrites::Get().Append(_file, DumpJson(line) + '\n');
}

} // namespace plinkary
