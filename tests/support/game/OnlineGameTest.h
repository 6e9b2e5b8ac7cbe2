#pragma once

#include "backend/scheduler/BrainCloudSystem.h"
#include "core/saves/GameData.h"
#include "server/FaultInjector.h"
#include "support/game/GameTest.h"

namespace plinkary {

struct Profile;

/// The whole game, with short cuts to an account on its built-in server.
class OnlineGameTest : public GameTest {
protected:
    /// Boots if need be and creates a guest, whose id it gives. Start-up ends without the menu; `Reboot` leads there.
    std::string LogInAsGuest(const std::string& name = "Ada");
    /// Wipes the account and boots again: to the server this is another phone.
    void LogOut();

    /// Runs a batch to its end, and tells whether it has succeeded.
    bool Send(RequestList requests);
    /// Waits for the restart that the game is about to begin, and for its start-up.
    void ExpectRestart();
    /// Agrees to the rewarded ad on offer and watches it to the end, until its reward shows.
    void WatchTheAd();

    static server::FaultInjector& Faults();
    Profile& Me();
    template <class T>
    T& Saved() {
        return *Service<GameData>().GetProfileData<T>();
    }
};

} // namespace plinkary
