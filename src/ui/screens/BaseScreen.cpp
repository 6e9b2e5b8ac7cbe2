/*
 * Registers the screen as a receiver of LocalizationSystem broadcasts when it is set up.
 */
#include "ui/screens/BaseScreen.h"

#include "core/state/BroadCast.h"

namespace plinkary {

void BaseScreen::OnSetup(const Param&) {
    BroadCast::RegistryReceiveMessege<LocalizationSystem, bool>(this, false);
}

} // namespace plinkary
