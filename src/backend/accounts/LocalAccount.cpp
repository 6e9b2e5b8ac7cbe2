/*
 * Removes the player's account from the device in one coroutine step at the end of the frame and
 * then reboots.
 */
#include "backend/accounts/LocalAccount.h"

#include "backend/social/FacebookLoginService.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "engine/storage/Preferences.h"

namespace plinkary::LocalAccount {

void WipeAndReboot(const Object& session) {
    session.StartCoroutine([&session]() -> Routine {
        co_await EndOfFrame();
        const Container& services = session.GetContainer();
        auto& gameData = services.Resolve<GameData>();
        // Checked after the wait, since the profile may have gone in the meantime. In that case
        // there is no wipe and no reboot.
        if (!gameData.IsProfileDataLoaded()) {
            co_return;
        }
        services.Resolve<FacebookLoginService>().Logout();
        // The records can be changed only while the profile is loaded, so this precedes its
        // deletion.
        gameData.GetProfileData<UserBrainCloud>()->pushToken.clear();
        gameData.GetProfileData<UserProfile>()->Logout();
        gameData.DeleteProfileData(gameData.GetCurrentProfileName());
        Preferences::Get().DeleteAll();
        Bootstrap::Reboot();
    });
}

} // namespace plinkary::LocalAccount
