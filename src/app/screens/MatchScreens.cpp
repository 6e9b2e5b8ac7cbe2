#include "app/screens/ScreenList.h"
#include "matches/gameover/GameOverScreen.h"
#include "matches/opponents/OpponentSelectionScreen.h"
#include "matches/results/ResultScreen.h"

namespace plinkary {

void AddMatchScreens(UIData& ui) {
    ui.Add<OpponentSelectionScreen>("Game.OpponentSelectionScreen", UIStyle::Screen().With(Transitions::ScreenIn, {}));
    ui.Add<ResultScreen>("Game.ResultScreen", UIStyle::Screen().SelfAnimated());
    ui.Add<GameOverScreen>("Game.GameOverScreen", UIStyle::Screen().SelfAnimated());
}

} // namespace plinkary
