#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// The categories of a new player's first rounds, and when the power-ups appear.
class FTUEConfig final : public BaseDataTable {
public:
    PV_RECORD(FTUEConfig, (BaseDataTable), initalCategories, unlockExtraTimeAtRoundIndex, unlockExtraAnswerAtRoundIndex)

    /// Every language's ids in one list, each language's in the order of play.
    std::vector<std::string> initalCategories;
    int unlockExtraTimeAtRoundIndex = 2;
    int unlockExtraAnswerAtRoundIndex = 3;
};

} // namespace plinkary
