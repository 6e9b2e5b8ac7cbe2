#pragma once

#include "core/saves/IProfileData.h"

namespace plinkary {

/// The player's topics, by id and oldest first.
class FollowedCategorieUserData final : public IProfileData {
public:
    PV_RECORD(FollowedCategorieUserData, (IProfileData), UnlockedTopics, FollowedTopics)

    std::vector<std::string> UnlockedTopics;
    std::vector<std::string> FollowedTopics;
};

} // namespace plinkary
