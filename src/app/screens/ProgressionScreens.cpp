#include "app/screens/ScreenList.h"

#include "progression/nec/NECDialog.h"

namespace plinkary {

void AddProgressionScreens(UIData& ui) {
    ui.Add<NECDialog>("Game.NEC.NECDialog", UIStyle::Dialog().SelfAnimated());
}

} // namespace plinkary
