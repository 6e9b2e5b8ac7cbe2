#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/math/Color.h"

#include <vector>

namespace plinkary {

struct AnswerViewModel;

/// The colours of answers and bonuses on the round and result screens.
class InGameConfig final : public BaseDataTable {
public:
    PV_RECORD(InGameConfig, (BaseDataTable), answerColors, quickDrawColor, extraTimeColor, invalidAnswerColor,
              bonusTotalScoreResultColor, comboBonusResultScoreColor, precisionBonusScoreResultColor)

    struct AnswerColor {
        PV_RECORD(AnswerColor, (), rarity, color)

        int rarity = 0;
        Color color;
    };

    /// White for a rarity without an entry.
    Color GetColorWithRarity(int rarity) const;
    /// In debug mode, forgiven typing mistakes are cyan.
    Color GetColor(const AnswerViewModel& answer) const;

    std::vector<AnswerColor> answerColors;
    Color quickDrawColor;
    Color extraTimeColor;
    Color invalidAnswerColor;
    Color bonusTotalScoreResultColor;
    Color comboBonusResultScoreColor;
    Color precisionBonusScoreResultColor;
};

} // namespace plinkary
