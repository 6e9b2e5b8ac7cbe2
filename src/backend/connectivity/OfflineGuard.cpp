/*
 * Checks the connection at the moment of the call and shows an error dialog if there is none. The
 * caller has to drop its action on false, as nothing here repeats it later.
 */
#include "backend/connectivity/OfflineGuard.h"

#include "backend/connectivity/ConnectionVerifier.h"
#include "ui/dialogs/UIManagerExtension.h"

namespace plinkary {

bool CheckOnline(UIManager& ui) {
    if (ConnectionVerifier::IsConnected()) {
        return true;
    }
    UIManagerExtension::ShowBuiltInDialog(ui, {.title = "Error",
                                               .message = "Please check your internet connection and try again",
                                               .displayIcon = true,
                                               .displayButton = true});
    return false;
}

} // namespace plinkary
