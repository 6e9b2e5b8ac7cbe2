/*
 * Registers the round, result and leaderboard screens of the story and time trial modes.
 */
#include "app/screens/ScreenList.h"
#include "progression/story/StoryModeCompletedScreen.h"
#include "progression/story/StoryModeCoreGameUI.h"
#include "progression/timetrial/TimeTrialLeaderboardScreen.h"
#include "progression/timetrial/TimeTrialModeCoreGameUI.h"
#include "progression/timetrial/TimeTrialResultScreen.h"

namespace plinkary {

void AddSoloScreens(UIData& ui) {
    // It has the layer and fade of "Game.CoreGameUI", but is not marked MadeLater.
    ui.Add<StoryModeCoreGameUI>("Game.StoryModeCoreGameUI", UIStyle::On(Layers::Screens).With(Transitions::FadeIn, {}));
    // On the Dialogs layer it lies above the round's own interface, which is on Screens.
    ui.Add<StoryModeCompletedScreen>("Game.StoryModeCompletedScreen",
                                     UIStyle::On(Layers::Dialogs).With(Transitions::FadeIn, {}));

    ui.Add<TimeTrialModeCoreGameUI>("Game.TimeTrialModeCoreGameUI",
                                    UIStyle::On(Layers::Screens).With(Transitions::FadeIn, {}));
    ui.Add<TimeTrialResultScreen>("Game.TimeTrialResultScreen", UIStyle::Screen().With(Transitions::ScreenIn, {}));
    // The leaderboard names a transition for leaving too, unlike the result screen before it.
    ui.Add<TimeTrialLeaderboardScreen>("Game.TimeTrialLeaderboardScreen",
                                       UIStyle::Screen().With(Transitions::ScreenIn, Transitions::ScreenOut));
}

} // namespace plinkary
