#pragma once

#include "foundation/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace plinkary {

class InGameConfig;
class LocalizationSystem;
class RoundData;

/// One side of one row of a round's answers.
struct AnswerPairViewData {
    std::string answer;
    int score = 0;
    Color color;
    /// The score includes a quick-draw bonus.
    bool isBonus = false;
    /// The score includes an arcade-combo share.
    bool consecutive = false;
};

/// The local player's entry beside the opponent's. The shorter list leaves its side empty.
struct AnswerRow {
    std::optional<AnswerPairViewData> local;
    std::optional<AnswerPairViewData> opponent;
};

/// Both players' answers with their bonuses. There are none until the local player has played the round.
std::vector<AnswerRow> BuildAnswerRows(const RoundData& round, const InGameConfig& colors,
                                       const LocalizationSystem& loc);

} // namespace plinkary
