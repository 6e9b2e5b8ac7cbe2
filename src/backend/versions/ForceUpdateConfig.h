#pragma once

#include "backend/versions/DottedVersion.h"
#include "core/config/BaseDataTable.h"
#include "core/saves/IProfileData.h"

namespace plinkary {

/// The oldest version of the app that may still be played, and what to tell those below it.
struct ForceUpdateConfig final : BaseDataTable {
    PV_RECORD(ForceUpdateConfig, (BaseDataTable), minimumVersion, titleLocalizeId, bodyLocalizeId, buttonLocalizeId)

    bool CheckNeedUpdate() const {
        return !minimumVersion.empty() && DottedVersion::OfApp() < DottedVersion(minimumVersion);
    }

    std::string minimumVersion;
    std::string titleLocalizeId;
    std::string bodyLocalizeId;
    std::string buttonLocalizeId;
};

/// A minimum version kept with the install. It has its place in the saved data, but nothing writes it.
struct ForceUpdate final : IGlobalData {
    PV_RECORD(ForceUpdate, (IGlobalData), minimumVersion, url)

    bool NeedUpdate() const {
        return !minimumVersion.empty() && !url.empty() && DottedVersion::OfApp() < DottedVersion(minimumVersion);
    }

    std::string minimumVersion;
    std::string url;
};

} // namespace plinkary
