#pragma once

#include "app/DrivenGame.h"
#include "engine/injection/Container.h"
#include "support/engine/PlayerTest.h"

namespace plinkary {

/// The whole game on a new phone of its own: a fixed seed and date, English, and an empty data folder.
/// Change `options`, or override `PrepareDevice`, before `Launch`.
class GameTest : public PlayerTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game; its first frame has yet to run.
    void Launch();
    /// Launches if need be, and waits until every service is there and the first screen has been asked for.
    void Boot();
    /// Boots, and goes through the login screens as a new guest.
    void StartAsGuest(std::string_view name = "Ada");
    /// Waits until the menu stands and takes taps.
    void ExpectMenu();
    /// Waits for the notice that the phone is full, and closes it.
    void ExpectFullPhoneNotice();
    /// Reboots within the process, and waits likewise.
    void Reboot();
    void Quit();
    /// Quits and, `timeAway` later, starts the game again on the same data.
    void Relaunch(TimeSpan timeAway = {});

    /// Runs at every launch, on the fresh engine, before the game is put together.
    virtual void PrepareDevice() {}

    Driver& GetDriver() override;

    template <class T>
    T& Service() {
        return Container::Global().Resolve<T>();
    }

    LaunchOptions options;
    /// The player has agreed on the consent screen before the first launch.
    bool hasConsented = true;
    /// Today's daily login bonus has been paid before the first launch, so that it does not cover the menu.
    bool hasTakenDailyBonus = true;
    /// At each start the player has already seen what is new in this version.
    bool hasSeenNews = true;
    /// At each start every one-time offer has been taken, so that none covers the menu.
    bool hasTakenOffers = true;

private:
    std::filesystem::path _ownFolder;
    std::unique_ptr<DrivenGame> _game;
};

} // namespace plinkary
