#include "app/screens/ScreenList.h"

#include "matches/ranks/RankProgressScreen.h"
#include "ui/avatars/FrameEvolutionScreen.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

void AddRewardScreens(UIData& ui) {
    // They fill the screen, and may follow a dialog.
    const UIStyle celebration = UIStyle::On(Layers::Dialogs);
    ui.Add<RewardDialog>("Game.RewardDialog", celebration);
    ui.Add<FrameEvolutionScreen>("Game.FrameEvolutionScreen", celebration);
    ui.Add<RankProgressScreen>("Game.RankProgressScreen", celebration.With(Transitions::FadeIn, {}));
}

} // namespace plinkary
