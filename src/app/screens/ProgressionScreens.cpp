/*
 * Registers the pop-ups of challenges, daily bonus, offers, rating, tournaments and updates. They
 * all belong to the dialogs, and differ in who animates them: the style, a named transition or the
 * screen itself.
 */
#include "app/screens/ScreenList.h"
#include "progression/challenges/views/ChallengeEventInfoPopup.h"
#include "progression/dailybonus/DailyLoginBonus.h"
#include "progression/nec/NECDialog.h"
#include "progression/offers/OneTimeOfferDialog.h"
#include "progression/rating/EnjoyDialog.h"
#include "progression/tournament/TournamentPopupScreen.h"
#include "progression/updates/UpdatePopupScreen.h"

namespace plinkary {

void AddProgressionScreens(UIData& ui) {
    // It fades in by itself, and takes touches once its bar has moved on.
    ui.Add<ChallengeEventInfoPopup>("Game.ChallengeEventInfoPopup", UIStyle::Dialog());
    // Here the entering transition is the empty one, so just the fade on leaving is named.
    ui.Add<DailyLoginBonus>("Game.DailyLoginBonus", UIStyle::On(Layers::Dialogs).With({}, Transitions::FadeOut));
    // The name has a part more than its neighbours, and whoever opens the dialog needs it in full.
    ui.Add<NECDialog>("Game.NEC.NECDialog", UIStyle::Dialog().SelfAnimated());
    ui.Add<OneTimeOfferDialog>("Game.OneTimeOfferDialog", UIStyle::Dialog());
    ui.Add<EnjoyDialog>("Game.EnjoyDialog", UIStyle::Dialog());
    ui.Add<RateMeDialog>("Game.RateMeDialog", UIStyle::Dialog());
    ui.Add<TournamentPopupScreen>("Game.TournamentPopupScreen", UIStyle::Dialog());
    ui.Add<UpdatePopupScreen>("Game.UpdatePopupScreen", UIStyle::Dialog());
}

} // namespace plinkary
