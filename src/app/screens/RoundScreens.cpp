#include "app/screens/ScreenList.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/dialogs/EndGameScreen.h"
#include "round/screen/dialogs/PowerUpExplainDialog.h"
#include "round/screen/dialogs/ReviveDialog.h"
#include "round/screen/dice/RoundLetterDialog.h"
#include "round/screen/reveal/RevelationDialog.h"
#include "round/screen/start/GameModeSelectDialog.h"
#include "round/screen/start/VersusGameAnnouncement.h"
#include "ui/manager/UIData.h"

namespace plinkary {

void AddRoundScreens(UIData& ui) {
    // It comes behind the scene cover and shows nothing in its first second: made in one go, it was the longest frame
    // of the way into a round.
    ui.Add<CoreGameUI>("Game.CoreGameUI", UIStyle::On(Layers::Screens).With(Transitions::FadeIn, {}).MadeLater());
    ui.Add<GameModeSelectDialog>("Game.GameModeSelectDialog", UIStyle::Dialog());
    ui.Add<RoundLetterDialog>("Game.RoundLetterDialog", UIStyle::Dialog().SelfAnimated());
    ui.Add<EndGameScreen>("Game.EndGameScreen", UIStyle::Dialog());

    const UIStyle fadingDialog = UIStyle::Dialog().With(Transitions::DialogIn, {});
    ui.Add<PowerUpExplainDialog>("Game.PowerUpExplainDialog", fadingDialog);
    ui.Add<ReviveDialog>("Game.ReviveDialog", fadingDialog);

    const UIStyle overScreen = UIStyle::On(Layers::Dialogs);
    ui.Add<CreatingVersusGameAnnouncement>("Game.CreatingVersusGameAnnouncement", overScreen);
    ui.Add<JoiningVersusGameAnnouncement>("Game.JoiningVersusGameAnnouncement", overScreen);
    ui.Add<NewRoundVersusGameAnnouncement>("Game.NewRoundVersusGameAnnouncement", overScreen);
    ui.Add<RevelationDialog>("Game.RevelationDialog", overScreen);
}

} // namespace plinkary
