#include "app/screens/ScreenList.h"
#include "matches/gameover/GameOverScreen.h"
#include "matches/opponents/OpponentSelectionScreen.h"
#include "matches/results/ResultScreen.h"

namespace plinkary {

void AddMatchScreens(UIData& ui) {
    ui.Add<OpponentSelectionScreen>("Game.OpponentSelectionScreen", UIStyle::Screen().With(Transitions::ScreenIn, {}));
    // Both fade in from nothing, and the result's entrance waits for its page anyway: made over two frames, neither
    // costs a long one.
    ui.Add<ResultScreen>("Game.ResultScreen", UIStyle::Screen().SelfAnimated().MadeLater());
    ui.Add<GameOverScreen>("Game.GameOverScreen", UIStyle::Screen().SelfAnimated().MadeLater());
}

} // namespace plinkary
