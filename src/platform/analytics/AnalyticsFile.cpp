#include "platform/analytics/AnalyticsFile.h"

#include "engine/Engine.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Log.h"
#include "foundation/files/Files.h"
#include "foundation/json/JsonWriter.h"

#include <cmath>

namespace plinkary {
AnalyticsServices& AnalyticsServices::Get() {
    return ProcessWide<AnalyticsServices>();
}

AnalyticsServices::AnalyticsServices()
    : sink(std::make_shared<AnalyticsFile>(Folders::PersistentData() / "analytics.jsonl")) {}

namespace {

/// As `ToJson` gives it, dumped: a number that is not finite dumps as null.
void WriteValue(const AnalyticValue& value, JsonWriter writer) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                writer.Null();
            } else if constexpr (std::is_same_v<T, std::string>) {
                writer.Text(held);
            } else if constexpr (std::is_same_v<T, EnumText>) {
                writer.Text(held.name);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                writer.Text(held.ToIso8601());
            } else if constexpr (std::is_same_v<T, bool>) {
                writer.Bool(held);
            } else if constexpr (std::is_floating_point_v<T>) {
                std::isfinite(held) ? writer.Number(static_cast<double>(held)) : writer.Null();
            } else {
                writer.Integer(held);
            }
        },
        value);
}

} // namespace

// The line is written straight as text, byte for byte the dump of its value: building that value and dumping it, once
// for each service, was most of what a finished round's events cost.
void AnalyticsFile::Send(std::string_view provider, std::string_view operation, std::string_view name,
                         const AnalyticParams& parameters) {
    if (failingProviders.contains(provider)) {
        throw std::runtime_error(fmt::format("The {} service is unavailable", provider));
    }
    const JsonOptions options;
    JsonWriter::Document document{options, {}};
    JsonText text;
    JsonWriter line(text, document);
    line.BeginObject();
    line.Member("provider").Text(provider);
    line.Member("operation").Text(operation);
    line.Member("event").Text(name);
    JsonWriter values = line.Member("parameters");
    values.BeginObject();
    for (const auto& [key, value] : parameters) {
        WriteValue(value, values.Member(key));
    }
    line.Finish();
    text.out += '\n';
    Files::SetAsideWhenLarger(_file, maxBytes);
    FailedWrites::Get().Append(_file, text.out);
}

} // namespace plinkary
