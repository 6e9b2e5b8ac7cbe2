/*
 * Waits out a grace time and then warns about a missing connection. `_dialog` is set while the
 * warning is shown and cleared when it hides.
 */
#include "backend/connectivity/SessionConnectManager.h"

#include "backend/connectivity/ConnectionVerifier.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

Routine SessionConnectManager::WaitBeforeShow() {
    co_await WaitForSeconds(10s);
    // Both conditions are read after the wait, so a connection that returns within ten seconds
    // shows nothing, and an open warning isn't doubled.
    if (!_dialog && !ConnectionVerifier::IsConnected()) {
        ShowDialog();
    }
}

void SessionConnectManager::ShowDialog() {
    const StandardInformation warning{.title = "Network Error",
                                      .message = "Please check your internet connection and try again",
                                      .displayIcon = true,
                                      .timeAppear = -1s};
    _dialog = _uiManager->Show<StandardInformationDialog>(warning)
                  ->SetAnalyticName("NetworkErrorDialog")
                  ->AddEventOnHide({this, [this] { _dialog = nullptr; }});
}

} // namespace plinkary
