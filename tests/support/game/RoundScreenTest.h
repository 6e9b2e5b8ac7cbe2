#pragma once

#include "round/config/GameModeConfig.h"
#include "round/controller/CoreGameController.h"
#include "round/modes/GameModes.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {

class CoreGameUI;

/// A round on the real screen, without a scene around it. The player is past the tutorial and about to play round 1
/// of `match` in "Wild animals of Africa", with no bonus mode.
class RoundScreenTest : public BootedGameTest, public Owner {
protected:
    void SetUp() override;
    void TearDown() override { controller.reset(); }

    /// Adds the configured record of a mode to the match.
    template <class Mode>
    Mode& AddMode() {
        const auto mode = GameModeData{Table<GameModeConfig>().gameModes}.CopyOrCreate<Mode>();
        match->gameModeData.gameModes.push_back(mode);
        return *mode;
    }
    /// Counts the last round as played by both, and adds the next.
    void NextRound(const std::string& categoryId);

    void ShowRound();
    void WaitForField();
    /// Both of those.
    void StartRound();
    void WaitForEnd();

    CoreGameUI& Screen();
    int SecondsShown();
    int Held(const std::string& itemId);
    void SetHeld(const std::string& itemId, int quantity);

    MatchPtr match;
    std::unique_ptr<CoreGameController> controller;
    int timesEnded = 0;
};

} // namespace plinkary
