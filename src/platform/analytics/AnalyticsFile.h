#pragma once

#include "platform/analytics/IAnalyticsSink.h"

#include <filesystem>
#include <set>

namespace plinkary {

/// Stands in for every analytics service: each call becomes one JSON line of a file, in the order of the calls. A
/// service sends its events away; the file keeps only the newest few megabytes, in it and in the one set aside.
class AnalyticsFile final : public IAnalyticsSink {
public:
    static constexpr std::uintmax_t maxBytes = 4 << 20;

    explicit AnalyticsFile(std::filesystem::path file) : _file(std::move(file)) {}

    void Send(std::string_view provider, std::string_view operation, std::string_view name,
              const AnalyticParams& parameters) override;

    const std::filesystem::path& File() const { return _file; }

    /// For tests: the calls to these services throw, as a failing library would.
    std::set<std::string, std::less<>> failingProviders;

private:
    std::filesystem::path _file;
};

} // namespace plinkary
