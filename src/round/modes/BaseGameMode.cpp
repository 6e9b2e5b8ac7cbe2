/*
 * Ties the mode classes to the names that stand for them in saved and received matches, and copies
 * modes.
 */
#include "round/modes/BaseGameMode.h"

#include "foundation/json/Serializer.h"
#include "round/modes/GameModes.h"

namespace plinkary {

// The names are part of the data format, so changing one makes existing matches that use it
// unreadable for that mode. Two of them have no `Game.Core.` prefix and must stay that way. A
// derived mode needs its own entry.
void BaseGameMode::RegisterSubtypes() {
    RegisterSubtype<ScoringMode>("Game.Core.ScoringMode");
    RegisterSubtype<TimeTrialMode>("Game.Core.TimeTrialMode");
    RegisterSubtype<QuickDrawBonusMode>("Game.Core.QuickDrawBonusMode");
    RegisterSubtype<ComboBonusMode>("Game.Core.ComboBonusMode");
    RegisterSubtype<ArcadeComboBonusMode>("Game.Core.ArcadeComboBonusMode");
    RegisterSubtype<PrecisionBonusMode>("Game.Core.PrecisionBonusMode");
    RegisterSubtype<LetterRoundBonusMode>("Game.Core.LetterRoundBonusMode");
    RegisterSubtype<FreeStyleLetterRoundMode>("FreeStyleLetterRoundMode");
    RegisterSubtype<FreeStyleLetterRoundWordListMode>("FreeStyleLetterRoundWordListMode");
    RegisterSubtype<DebugWordToolMode>("Game.Core.DebugWordToolMode");
    RegisterSubtype<BonusRoundMode>("Game.Core.BonusRoundMode");
    RegisterSubtype<StoryMode>("Game.Core.StoryMode");
}

GameModePtr CopyOf(const GameModePtr& mode) {
    return DeepCopy(mode);
}

} // namespace plinkary
