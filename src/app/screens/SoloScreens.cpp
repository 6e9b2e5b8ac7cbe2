#include "app/screens/ScreenList.h"
#include "progression/story/StoryModeCompletedScreen.h"
#include "progression/story/StoryModeCoreGameUI.h"

namespace plinkary {

void AddSoloScreens(UIData& ui) {
    ui.Add<StoryModeCoreGameUI>("Game.StoryModeCoreGameUI", UIStyle::On(Layers::Screens).With(Transitions::FadeIn, {}));
    ui.Add<StoryModeCompletedScreen>("Game.StoryModeCompletedScreen",
                                     UIStyle::On(Layers::Dialogs).With(Transitions::FadeIn, {}));
}

} // namespace plinkary
