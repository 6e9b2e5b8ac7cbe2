#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// One deployment of the game server, and the credentials that sign requests to it.
struct ServiceInfo {
    std::string gameId;
    std::string skuid;
    std::string url;
    std::string secret;
    std::string key;
    /// The seconds to wait before each retry.
    std::vector<std::string> numberOfRetries;

    PV_RECORD(ServiceInfo, (), gameId, skuid, url, secret, key, numberOfRetries)
};

struct GameServiceData {
    ServiceInfo qa;
    ServiceInfo prod;

    PV_RECORD(GameServiceData, (), qa, prod)
};

struct ServiceIdentify {
    std::string path;

    PV_RECORD(ServiceIdentify, (), path)
};

struct ServiceEndPoint {
    ServiceIdentify identify;

    PV_RECORD(ServiceEndPoint, (), identify)
};

/// Where the game-server library finds its server.
struct GameServiceConfig final : BaseDataTable {
    /// "qa" or "prod".
    std::string activeConfigurationKey;
    GameServiceData configurations;
    ServiceEndPoint endpoints;

    PV_RECORD(GameServiceConfig, (BaseDataTable), activeConfigurationKey, configurations, endpoints)
};

} // namespace plinkary
