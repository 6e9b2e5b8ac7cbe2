#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/json/Json.h"

#include <algorithm>
#include <optional>

namespace plinkary {

/// One button of a not-enough-currency prompt: how its label is made, and what it does.
struct NECButtonInfo {
    PV_RECORD(NECButtonInfo, (), visualizeType, localizeButtonText, actionType, actionData)

    /// A whole number under `key`, given as a number or as text. Nothing when it is missing or does not read.
    std::optional<long long> IntegerData(const char* key) const;
    std::string TextData(const char* key) const;
    bool HasData(const char* key) const { return actionData.is_object() && actionData.contains(key); }

    /// A name in the table of visualisers.
    std::string visualizeType;
    std::string localizeButtonText;
    /// A name in `ActionJobs`; empty for a button that does nothing.
    std::string actionType;
    /// "rewardType" ("coin" or "star"), "quantity", "storeId", "androidUrl".
    Json actionData;
};

/// The prompt of one placement. The texts are localisation keys; the body's {0} is the missing amount.
struct NECConfigInfo {
    PV_RECORD(NECConfigInfo, (), placement, enabled, localizeTitle, localizeBody, buttons)

    std::string placement;
    bool enabled = false;
    std::string localizeTitle;
    std::string localizeBody;
    std::vector<NECButtonInfo> buttons;
};

struct NECConfig final : BaseDataTable {
    PV_RECORD(NECConfig, (BaseDataTable), configs)

    std::shared_ptr<NECConfigInfo> GetItem(std::string_view placement) const {
        const auto found = std::ranges::find_if(configs, [&](const auto& info) { return info.placement == placement; });
        return found == configs.end() ? nullptr : std::make_shared<NECConfigInfo>(*found);
    }

    std::vector<NECConfigInfo> configs;
};

} // namespace plinkary
