#pragma once

#include "core/saves/IProfileData.h"

namespace plinkary {

/// Names of tutorial assets, kept with the install's saved records.
struct TutorialConfig final : IGlobalData {
    std::string characterPrefabs;
    std::string playerCardSet;
    std::string opponentCardSet;
    std::string communityCardSet;

    PV_RECORD(TutorialConfig, (IGlobalData), characterPrefabs, (playerCardSet, "PlayerCardSet"),
              (opponentCardSet, "OpponentCardSet"), (communityCardSet, "CommunityCardSet"))
};

} // namespace plinkary
