#include "app/screens/ScreenList.h"
#include "progression/challenges/views/ChallengeEventInfoPopup.h"
#include "progression/dailybonus/DailyLoginBonus.h"
#include "progression/nec/NECDialog.h"

namespace plinkary {

void AddProgressionScreens(UIData& ui) {
    // It fades in by itself, and takes touches once its bar has moved on.
    ui.Add<ChallengeEventInfoPopup>("Game.ChallengeEventInfoPopup", UIStyle::Dialog());
    ui.Add<DailyLoginBonus>("Game.DailyLoginBonus", UIStyle::On(Layers::Dialogs).With({}, Transitions::FadeOut));
    ui.Add<NECDialog>("Game.NEC.NECDialog", UIStyle::Dialog().SelfAnimated());
}

} // namespace plinkary
