/*
 * Makes the round screen's hook and mode handler classes known to the shared template registry,
 * one call for each class, and keeps no state of its own. It has to run before a template that
 * lists one of them by name is built.
 */
#include "round/screen/RoundBehaviours.h"

#include "engine/scene/Templates.h"
#include "round/screen/modes/ComboUIHandlers.h"
#include "round/screen/modes/DebugWordToolUIHandler.h"
#include "round/screen/modes/LetterUIHandlers.h"
#include "round/screen/modes/QuickDrawBonusUIHandler.h"
#include "round/screen/modes/ScoreModeUIHandler.h"
#include "round/screen/start/PreGameSettingUIHandler.h"
#include "round/screen/start/VersusGameAnnouncementUIHandler.h"

namespace plinkary {

void RegisterRoundBehaviours() {
    Templates& templates = Templates::Get();
    // The order of these calls does not decide which hook is asked first; that follows the order
    // in the template.
    templates.RegisterBehaviour<PreGameSettingUIHandlerDefault>();
    templates.RegisterBehaviour<PreGameSettingUIHandler>();
    templates.RegisterBehaviour<VersusGameAnnouncementUIHandler>();
    templates.RegisterBehaviour<ScoreModeUIHandler>();
    templates.RegisterBehaviour<QuickDrawBonusUIHandler>();
    templates.RegisterBehaviour<ComboBonusModeUIHandler>();
    templates.RegisterBehaviour<ArcadeComboBonusModeUIHandler>();
    templates.RegisterBehaviour<LetterBonusRoundUIHandler>();
    templates.RegisterBehaviour<FreeStyleLetterRoundModeUIHandler>();
    templates.RegisterBehaviour<FreeStyleLetterRoundModeWordListUIHandler>();
    templates.RegisterBehaviour<DebugWordToolUIHandler>();
}

} // namespace plinkary
