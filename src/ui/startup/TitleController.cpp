/*
 * Reads on Start whether the player's profile is logged in, then loads the configured next scene
 * or shows the login screen.
 */
#include "ui/startup/TitleController.h"

#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class LoginScreen;

void TitleController::Start() {
    if (_data->GetProfileData<UserProfile>()->Logged()) {
        _uiManager->LoadScene(_nextSceneName);
    } else {
        _uiManager->Show<LoginScreen>();
    }
}

} // namespace plinkary
