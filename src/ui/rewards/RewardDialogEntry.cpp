#include "ui/rewards/RewardDialogEntry.h"

#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

void RewardDialogEntry::Follow(Lifetime owner, UIManager& uiManager) {
    const auto mark = [this](bool showing) {
        return [this, showing](const UIBuilderPtr& builder, BaseUI*) {
            if (builder && builder->IsType<RewardDialog>()) {
                _isShowing = showing;
            }
        };
    };
    uiManager.onShowUI.Begin.Connect(owner, mark(true));
    uiManager.onShowUI.Finish.Connect(owner, mark(false));
    // A reward dialog's show ends once it is in, not when it leaves.
    uiManager.onTransitionEnter.Finish.Connect(owner, mark(false));
}

} // namespace plinkary
