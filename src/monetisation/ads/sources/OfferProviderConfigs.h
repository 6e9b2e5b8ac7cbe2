/*
 * Holds the ids and keys of three providers as JSON records, gathered in one outer record.
 */
#pragma once

#include "foundation/json/Record.h"

#include <string>

// The accounts of survey and offer providers. None of them is in use.
namespace plinkary {

// The getters return the Android values; the iOS ones are reached through their fields. The same
// holds for the two records below.
struct ApponBoard {
    PV_RECORD(ApponBoard, (), iOSAppId, iOSZoneId, androidAppId, androidZoneId)

    std::string iOSAppId, iOSZoneId, androidAppId, androidZoneId;

    const std::string& GetAppId() const { return androidAppId; }
    const std::string& GetZoneId() const { return androidZoneId; }
};

struct TapResearchConfig {
    PV_RECORD(TapResearchConfig, (), androidAPIKey, iOSAPIKey, androidPlacementIdentifier, iOSPlacementIdentifier)

    std::string androidAPIKey, iOSAPIKey, androidPlacementIdentifier, iOSPlacementIdentifier;

    // Returns a reference into the record, so it must not outlive the record.
    const std::string& GetAPIKey() const { return androidAPIKey; }
    const std::string& GetPlacement() const { return androidPlacementIdentifier; }
};

struct PollfishConfig {
    PV_RECORD(PollfishConfig, (), iOSApiToken, androidApiToken)

    std::string iOSApiToken, androidApiToken;

    const std::string& GetApiToken() const { return androidApiToken; }
};

// A default-made one has empty strings throughout, and so the getters return empty text rather
// than fail.
struct AdsSources {
    PV_RECORD(AdsSources, (), appOnBoard, tapResearch, pollfish)

    ApponBoard appOnBoard;
    TapResearchConfig tapResearch;
    PollfishConfig pollfish;
};

} // namespace plinkary
