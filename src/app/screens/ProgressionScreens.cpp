#include "app/screens/ScreenList.h"
#include "progression/rating/EnjoyDialog.h"

namespace plinkary {

void AddProgressionScreens(UIData& ui) {
    ui.Add<EnjoyDialog>("Game.EnjoyDialog", UIStyle::Dialog());
    ui.Add<RateMeDialog>("Game.RateMeDialog", UIStyle::Dialog());
}

} // namespace plinkary
