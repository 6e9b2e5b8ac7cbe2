#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/collections/OrderedMap.h"

#include <optional>
#include <string>

namespace plinkary {

/// How long each bot takes to answer this player.
struct BotResponseTime final : IProfileData {
    PV_RECORD(BotResponseTime, (IProfileData), botResponseTime)

    /// In minutes.
    struct ResponseTimeMode {
        PV_RECORD(ResponseTimeMode, (), normal, tournament)

        int normal = 0;
        int tournament = 0;
    };

    /// Creates the map and saves, unless it exists.
    void Initialize() {
        if (!botResponseTime) {
            botResponseTime.emplace();
            Save();
        }
    }

    /// By bot id.
    std::optional<OrderedMap<std::string, ResponseTimeMode>> botResponseTime;
};

} // namespace plinkary
