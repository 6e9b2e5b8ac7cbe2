#pragma once

#include "core/config/BaseDataTable.h"

#include <string>
#include <vector>

namespace plinkary {

/// A provider's key on one platform ("android" or "ios").
struct AnalyticID {
    PV_RECORD(AnalyticID, (), platform, id)

    std::string platform;
    std::string id;
};

/// One analytics service and whether it is started.
struct AnalyticNetwork {
    PV_RECORD(AnalyticNetwork, (), provider, enabled, ids)

    /// The key of the first entry for the platform; empty when there is none.
    std::string GetId(std::string_view platform) const;

    std::string provider;
    bool enabled = false;
    std::vector<AnalyticID> ids;
};

/// Which analytics services run, and with which keys.
struct AnalyticConfig final : BaseDataTable {
    PV_RECORD(AnalyticConfig, (BaseDataTable), networks)

    /// The first network of that id decides; an id that no network has is disabled.
    bool IsEnable(std::string_view provider) const;
    /// The first network of that id, or null.
    const AnalyticNetwork* GetAnalyticConfig(std::string_view provider) const;
    std::vector<std::string> GetDisabledNetworks() const;

    std::vector<AnalyticNetwork> networks;
};

/// The form in which the last launch's configuration is kept until the database is there.
struct AnalyticConfigWrapper {
    PV_RECORD(AnalyticConfigWrapper, (), networks)

    std::vector<AnalyticNetwork> networks;
};

} // namespace plinkary
