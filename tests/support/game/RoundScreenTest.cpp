/*
 * Plays rounds on the real screen of a booted game, with no scene leading up to them. SetUp clears
 * the screen and prepares a match and a controller; ShowRound hands the match over and opens the
 * round, and the Wait methods run the game until the answer field or the end arrives. The
 * controller's end event feeds the one counter that WaitForEnd reads.
 */
#include "support/game/RoundScreenTest.h"

#include "core/inventory/IInventory.h"
#include "core/state/MemCached.h"
#include "round/screen/CoreGameUI.h"
#include "round/tutorial/FTUEData.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void RoundScreenTest::SetUp() {
    BootedGameTest::SetUp();
    UIManager& ui = Service<UIManager>();
    // Walks a copy, so that hiding an item may change the manager's own list during the loop.
    for (const auto& [builder, shown] : decltype(ui.uiItems)(ui.uiItems)) {
        ui.ForceHide(builder);
    }
    Record<FTUEData>().totalRound = 100;
    match = NewMatch("ID_AN_009");

    controller = std::make_unique<CoreGameController>();
    controller->OnEndGame.Connect(this, [this] { ++timesEnded; });
    // Rounds take their time, and tests wait for them to end.
    patience = 70s;
}

void RoundScreenTest::NextRound(const std::string& categoryId) {
    for (const auto& turn : match->LastRound()->players) {
        turn->played = true;
    }
    match->NewRound(categoryId);
}

void RoundScreenTest::ShowRound() {
    // RunGame is given no match, so the cache entry has to be there first.
    MemCached::Set(MatchData::CacheKey, match);
    controller->RunGame();
    ExpectUi("Game.CoreGameUI");
}

void RoundScreenTest::WaitForField() {
    WaitFor("the answer field", [this] { return GetDriver().CanType(); });
}

void RoundScreenTest::StartRound() {
    ShowRound();
    WaitForField();
}

void RoundScreenTest::WaitForEnd() {
    // The counter is not set back between rounds: after one end, a second wait returns at once.
    WaitFor("the end of the round", [this] { return timesEnded > 0; });
}

CoreGameUI& RoundScreenTest::Screen() {
    return *controller->CoreGameUi();
}

int RoundScreenTest::SecondsShown() {
    return std::stoi(TextOf("countdown"));
}

int RoundScreenTest::Held(const std::string& itemId) {
    return Service<IInventory>().GetItemQuantity(itemId);
}

void RoundScreenTest::SetHeld(const std::string& itemId, int quantity) {
    Service<IInventory>().Set(itemId, quantity);
}

} // namespace plinkary
