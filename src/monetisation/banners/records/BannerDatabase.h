#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/text/EnumNames.h"
#include "monetisation/banners/records/BannerDetailData.h"
#include "monetisation/banners/records/BannerVisualData.h"

#include <vector>

namespace plinkary {

/// Decides when a banner is available.
enum class BannerType { EnhanceAds, NativeAds, CrossPromotion, DisableIAP, StoreRedirect };
PV_ENUM(BannerType, EnhanceAds, NativeAds, CrossPromotion, DisableIAP, StoreRedirect)

/// The kind of slot that shows a banner. An `ExactId` slot names the one banner that it takes.
enum class BannerShowType { TopBanner, BotBanner, FloatBanner, ExactId };
PV_ENUM(BannerShowType, TopBanner, BotBanner, FloatBanner, ExactId)

enum class BannerPlacementShowType { Randomize, Sequence, Cycle };
PV_ENUM(BannerPlacementShowType, Randomize, Sequence, Cycle)

/// One banner: when it is available, what it does and how it looks.
struct BannerConfig final : BaseRecord {
    PV_RECORD(BannerConfig, (BaseRecord), enable, (type, "type", AsName), (showType, "showType", AsName), action,
              visualization)

    bool enable = false;
    BannerType type = BannerType::EnhanceAds;
    BannerShowType showType = BannerShowType::TopBanner;
    std::shared_ptr<BannerDetailData> action;
    /// A banner without one shows nothing.
    std::shared_ptr<BannerVisualData::BaseVisualData> visualization;

    /// The two parts as tagged JSON texts, for authoring tools.
    std::string jsonDetail, jsonVisualization;

    /// A part whose text is empty stays as it is.
    void ParseFromJson();
    void ParseToJson();
};

struct WatefallInfo {
    PV_RECORD(WatefallInfo, (), name, priority)

    /// A banner's id.
    std::string name;
    /// Banners of the same priority take turns. It does not rank them: the list's order does.
    int priority = 0;
};

/// A place that screens enter, and the banners that may fill it.
struct BannerPlacement {
    PV_RECORD(BannerPlacement, (), placementName, enable, interval, (showType, "showType", AsName), waterfalls)

    std::string placementName;
    bool enable = false;
    /// The first entry that gets a banner.
    int interval = 0;
    BannerPlacementShowType showType = BannerPlacementShowType::Randomize;
    std::vector<WatefallInfo> waterfalls;
};

struct BannerDatabase final : BaseDataTable {
    PV_RECORD(BannerDatabase, (BaseDataTable), configs, placements)

    std::vector<std::shared_ptr<BannerConfig>> configs;
    std::vector<BannerPlacement> placements;

    std::shared_ptr<BannerConfig> GetBannerConfig(std::string_view bannerId) const {
        return FindById(configs, bannerId);
    }
    const BannerPlacement* GetPlacement(std::string_view placementId) const;

    void OnLoaded() override;
};

} // namespace plinkary
