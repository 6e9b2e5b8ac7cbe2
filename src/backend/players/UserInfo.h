#pragma once

#include "core/player/Profile.h"
#include "round/statistics/Statistic.h"

#include <memory>

namespace plinkary {

/// What everybody may know of one player. The local player's shares the very objects of the saved records.
struct UserInfo {
    PV_RECORD(UserInfo, (), profile, statistic)

    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<Statistic> statistic = std::make_shared<Statistic>();
};

} // namespace plinkary
