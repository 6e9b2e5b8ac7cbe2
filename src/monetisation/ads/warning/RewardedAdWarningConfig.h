#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/json/Json.h"

#include <algorithm>
#include <vector>

namespace plinkary {

/// The question that one placement asks before its rewarded ad. The texts are localisation keys.
struct RewardedAdWarningItemInfo {
    struct ButtonInfo {
        PV_RECORD(ButtonInfo, (), localizeButtonText, actionType, actionData)

        std::string localizeButtonText;
        /// "Close", "WatchAds", or a name in `ActionJobs`.
        std::string actionType;
        Json actionData;
    };

    PV_RECORD(RewardedAdWarningItemInfo, (), placement, enabled, localizeTitle, localizeBody, localizeDetailBody,
              buttons)

    std::string placement;
    bool enabled = false;
    std::string localizeTitle;
    std::string localizeBody;
    /// For a request that names its reward: {0} is the amount and {1} the icon.
    std::string localizeDetailBody;
    std::vector<ButtonInfo> buttons;
};

struct RewardedAdWarningConfig final : BaseDataTable {
    PV_RECORD(RewardedAdWarningConfig, (BaseDataTable), configs)

    std::vector<RewardedAdWarningItemInfo> configs;

    /// The empty placement has the entry "default". Null when there is no entry.
    const RewardedAdWarningItemInfo* GetItem(std::string_view placement) const {
        const auto found = std::ranges::find(configs, placement.empty() ? "default" : placement,
                                             &RewardedAdWarningItemInfo::placement);
        return found == configs.end() ? nullptr : &*found;
    }
};

} // namespace plinkary
