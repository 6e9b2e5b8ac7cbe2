#include "app/screens/ScreenList.h"
#include "progression/rating/EnjoyDialog.h"
#include "progression/tournament/TournamentPopupScreen.h"

namespace plinkary {

void AddProgressionScreens(UIData& ui) {
    ui.Add<EnjoyDialog>("Game.EnjoyDialog", UIStyle::Dialog());
    ui.Add<RateMeDialog>("Game.RateMeDialog", UIStyle::Dialog());
    ui.Add<TournamentPopupScreen>("Game.TournamentPopupScreen", UIStyle::Dialog());
}

} // namespace plinkary
