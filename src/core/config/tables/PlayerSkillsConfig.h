#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// How a player's skill figures are averaged, and what stands in for them until enough rounds have been played.
struct PlayerSkillsConfig final : BaseDataTable {
    int roundsUsedToUpdate = 0;
    int defaultValuesRounds = 0;
    float defaultRoundWon = 0;
    float defaultCommonAnswer = 0;
    float defaultUncommonAnswer = 0;
    float defaultRareAnswer = 0;
    float defaultBonusAnswer = 0;

    PV_RECORD(PlayerSkillsConfig, (BaseDataTable), roundsUsedToUpdate, defaultValuesRounds, defaultRoundWon,
              defaultCommonAnswer, defaultUncommonAnswer, defaultRareAnswer, defaultBonusAnswer)
};

} // namespace plinkary
