#include "app/screens/ScreenList.h"
#include "progression/rating/EnjoyDialog.h"
#include "progression/tournament/TournamentPopupScreen.h"
#include "progression/updates/UpdatePopupScreen.h"

namespace plinkary {

void AddProgressionScreens(UIData& ui) {
    ui.Add<EnjoyDialog>("Game.EnjoyDialog", UIStyle::Dialog());
    ui.Add<RateMeDialog>("Game.RateMeDialog", UIStyle::Dialog());
    ui.Add<TournamentPopupScreen>("Game.TournamentPopupScreen", UIStyle::Dialog());
    ui.Add<UpdatePopupScreen>("Game.UpdatePopupScreen", UIStyle::Dialog());
}

} // namespace plinkary
