#pragma once

#include "foundation/json/Record.h"

namespace plinkary {

/// Names of tutorial assets, kept with the install's saved records.
struct TutorialConfig final {
    std::string characterPrefabs;
    std::string playerCardSet;
    std::string opponentCardSet;
    std::string communityCardSet;

    PV_RECORD(TutorialConfig, (), characterPrefabs, (playerCardSet, "PlayerCardSet"),
              (opponentCardSet, "OpponentCardSet"), (communityCardSet, "CommunityCardSet"))
};

} // namespace plinkary
