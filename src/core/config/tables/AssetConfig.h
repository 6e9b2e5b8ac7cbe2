#pragma once

#include "core/config/BaseDataTable.h"
#include "engine/device/SystemLanguage.h"

namespace plinkary {

/// Bundles that are left for download on demand.
struct DelayAsset {
    std::vector<std::string> nonDownloadAssets;
    std::vector<std::string> nonLoadAssets;

    PV_RECORD(DelayAsset, (), nonDownloadAssets, nonLoadAssets)
};

/// Where bundles are downloaded from, and which of them.
struct AssetManagementData {
    /// A folder, ending in "/". Start-up fills in "{version}", "{language}" and "{platform}".
    std::string url;
    std::vector<std::string> activeVariants;
    bool forceVariantSwap = true;
    SystemLanguage language = SystemLanguage::English;
    DelayAsset delayAsset;

    PV_RECORD(AssetManagementData, (), url, activeVariants, forceVariantSwap, language, delayAsset)
};

struct AssetConfig final : BaseDataTable {
    AssetManagementData data;

    PV_RECORD(AssetConfig, (BaseDataTable), data)
};

} // namespace plinkary
