/*
 * Runs the game in a temporary folder and steers it from launch to menu. `Launch` builds the game
 * and writes the records that spare the test certain screens, before any frame runs; `Boot` then
 * waits for start-up and marks news and offers as seen. `Quit` keeps the clock's time in
 * `options`, from which `Relaunch` goes on. The destructor quits the game before it deletes the
 * folder.
 */
#include "support/game/GameTest.h"

#include "app/SavedRecords.h"
#include "core/config/PVGameDatabase.h"
#include "core/player/AccountRecords.h"
#include "core/saves/GameData.h"
#include "core/saves/SaveLayout.h"
#include "core/saves/SimpleCrypto.h"
#include "core/startup/Bootstrap.h"
#include "foundation/Settings.h"
#include "foundation/time/DeviceClock.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "progression/offers/OneTimeOfferSystem.h"
#include "progression/updates/UpdatePopupSystem.h"

#include <cstdlib>

namespace plinkary {

namespace {

std::filesystem::path NewTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plinkary-test-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `pattern` then holds the path of the new folder.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    return pattern;
}

void SaveConsent() {
    SaveLayout::Current() = SavedRecords();
    GameData saves(std::make_unique<SimpleCrypto>(Settings::Get("saveFileKey")));
    saves.LoadGlobalData();
    saves.GetGlobalData<GlobalGDPR>()->agreedGDPR = true;
    saves.SaveGlobalData(true);
}

void SaveDailyBonusTaken(DateTime now) {
    SaveLayout::Current() = SavedRecords();
    GameData saves(std::make_unique<SimpleCrypto>(Settings::Get("saveFileKey")));
    saves.LoadDefaultProfileData();
    const auto bonus = saves.GetProfileData<DailyLoginBonusUserData>();
    bonus->lastDayCheck = now.Ticks();
    bonus->hasReceivedDailyRewardToday = true;
    bonus->hasReceivedMileStoneRewardToday = true;
    saves.SaveProfileData(bonus.get());
}

} // namespace

// `_ownFolder` keeps the path apart from `options.dataDir`, which a test may point elsewhere; the
// destructor removes the folder made here.
GameTest::GameTest()
    : options{.dataDir = NewTemporaryFolder(), .seed = 1, .now = DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc)},
      _ownFolder(options.dataDir) {
    DeviceClock::SetUtcOffset(TimeSpan());
}

GameTest::~GameTest() {
    Quit();
    DeviceClock::SetUtcOffset(std::nullopt);
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which would end the
    // process in a destructor.
    std::filesystem::remove_all(_ownFolder, ignored);
}

void GameTest::Launch() {
    _game = std::make_unique<DrivenGame>(options, [this] { PrepareDevice(); });
    // The flag is cleared on use, so a later launch keeps what the game itself has saved. A test
    // that moves to an empty data folder must set it again.
    if (std::exchange(hasConsented, false)) {
        SaveConsent();
    }
    if (std::exchange(hasTakenDailyBonus, false)) {
        SaveDailyBonusTaken(options.now.value_or(DeviceClock::UtcNow()));
    }
}

void GameTest::Boot() {
    if (!_game) {
        Launch();
    }
    // `Bootstrap` may not be registered in the first frames, hence the null check.
    WaitFor("start-up", [] {
        const Bootstrap* const bootstrap = Container::Global().TryResolve<Bootstrap>();
        return bootstrap && bootstrap->Progress() >= 1;
    });
    // Unlike the flags in `Launch`, this one and `hasTakenOffers` stay set and apply at every
    // boot, also after `Reboot`.
    if (hasSeenNews) {
        if (UpdatePopupSystem* const news = Container::Global().TryResolve<UpdatePopupSystem>()) {
            news->UpdateAvailableUpdatePopups();
        }
    }
    if (hasTakenOffers) {
        OneTimeOfferSystem* const offers = Container::Global().TryResolve<OneTimeOfferSystem>();
        const auto table = Container::Global().Resolve<PVGameDatabase>().Get<OneTimeOfferConfig>();
        // Without a table or an offer system, the loop runs over an empty list.
        for (const OneTimeOfferItemConfig& offer :
             table&& offers ? table->configs : std::vector<OneTimeOfferItemConfig>{}) {
            offers->SetClaimOffer(offer.offerEventId);
        }
    }
    RunFrames(2);
}

void GameTest::StartAsGuest(std::string_view name) {
    Boot();
    Tap("loginGuest");
    Tap("guestName");
    Enter(name);
    ExpectMenu();
}

void GameTest::ExpectMenu() {
    WaitFor("the menu",
            [this] { return SeesUi("Game.SectionBUI") && CanTap("openProfile") && !Bootstrap::IsBooting(); });
}

void GameTest::ExpectFullPhoneNotice() {
    ExpectText("Your phone is full");
    Tap("ok");
    ExpectNoUi("Game.StandardInformationDialog");
}

void GameTest::Reboot() {
    Bootstrap::Reboot();
    Boot();
}

void GameTest::Quit() {
    if (_game) {
        // Must be read before the game is destroyed, so that the next launch continues from the
        // moment this one stopped.
        options.now = DeviceClock::UtcNow();
        _game.reset();
    }
}

void GameTest::Relaunch(TimeSpan timeAway) {
    Quit();
    // After quitting at 12:05, an hour away starts the game at 13:05.
    options.now = options.now.value_or(DeviceClock::UtcNow()) + timeAway;
    // The same seed again would repeat the ids that the last run made up.
    options.seed = options.seed.value_or(0) + 1;
    Launch();
}

Driver& GameTest::GetDriver() {
    if (!_game) {
        throw std::logic_error("The game is not running: call Launch first");
    }
    return _game->GetDriver();
}

} // namespace plinkary
