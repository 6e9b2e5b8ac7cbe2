/*
 * Names the bonus kinds for saved matches, adds up their points and copies whole lists of them.
 */
#include "round/modes/BonusScores.h"

#include "foundation/json/Serializer.h"
#include "foundation/math/Saturating.h"

namespace plinkary {

void BaseBonusScores::RegisterSubtypes() {
    RegisterSubtype<QuickDrawBonusScores>("Game.Core.QuickDrawBonusScores");
    RegisterSubtype<PrecisionBonusScore>("Game.Core.PrecisionBonusScore");
    RegisterSubtype<ComboScoreBonus>("Game.Core.ComboScoreBonus");
    RegisterSubtype<ArcadeComboBonusScores>("Game.Core.ArcadeComboBonusScores");
}

int BaseBonusScores::GetTotalScore() const {
    int total = 0;
    for (const BonusScoreData& bonus : answerBonusScores) {
        // A record does not limit the scores it is given, so the sum saturates too.
        total = SaturatingAdd(total, bonus.score);
    }
    return total;
}

BonusScoresList CloneAll(const BonusScoresList& list) {
    BonusScoresList copies;
    copies.reserve(list.size());
    for (const std::shared_ptr<BaseBonusScores>& record : list) {
        // The virtual `Clone` keeps the derived kind. A null entry stays null, so positions match
        // the source.
        copies.push_back(record ? record->Clone() : nullptr);
    }
    return copies;
}

} // namespace plinkary
