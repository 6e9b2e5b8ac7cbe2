/*
 * Registers the sign-in, consent and forced update screens by name. GDPRScreen alone has the
 * screen style; the others are dialogs, and all but SignInSheet animate themselves.
 */
#include "app/screens/ScreenList.h"

#include "backend/consent/GDPRScreen.h"
#include "backend/consent/IDFAScreen.h"
#include "backend/social/SignInSheet.h"
#include "backend/versions/ForceUpdateDialog.h"

namespace plinkary {

void AddBackendScreens(UIData& ui) {
    ui.Add<SignInSheet>("SignInSheet", UIStyle::Dialog());
    ui.Add<GDPRScreen>("Game.GDPRScreen", UIStyle::Screen().SelfAnimated());
    ui.Add<IDFAScreen>("Game.IDFAScreen", UIStyle::Dialog().SelfAnimated());
    ui.Add<ForceUpdateDialog>("Game.ForceUpdateDialog", UIStyle::Dialog().SelfAnimated());
}

} // namespace plinkary
