#pragma once

#include "core/saves/IProfileData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plinkary {

/// The player's switches, and the settings cells whose one-time reward has been paid.
struct UserSetting final : IProfileData {
    PV_RECORD(UserSetting, (IProfileData), soundEnabled, musicEnabled, firstLaunchTicks, receivedRewards)

    bool soundEnabled = true;
    bool musicEnabled = true;
    /// The local time of the first analytics session; 0 until then.
    std::int64_t firstLaunchTicks = 0;
    std::vector<std::string> receivedRewards;

    bool IsReceived(std::string_view settingCellId) const {
        return std::ranges::find(receivedRewards, settingCellId) != receivedRewards.end();
    }
    void AddReceived(std::string_view settingCellId) {
        if (!IsReceived(settingCellId)) {
            receivedRewards.emplace_back(settingCellId);
        }
    }
};

} // namespace plinkary
