/*
 * Wraps two common requests to `UIManager::Show`: an information dialog with a close callback, and
 * a confirmation that quits the game.
 */
#include "ui/dialogs/UIManagerExtension.h"

#include "engine/Engine.h"
#include "engine/widgets/Translations.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/manager/UIManager.h"

namespace plinkary::UIManagerExtension {

void ShowBuiltInDialog(UIManager& manager, StandardInformation information, Callback<> onClose) {
    // The callback goes onto the builder that Show returns, with the manager as its owner.
    manager.Show<StandardInformationDialog>(std::move(information))->AddEventOnHide({&manager, onClose});
}

void BackKeyConfirmExit(UIManager& manager) {
    manager.Show<StandardConfirmDialog>(StandardConfirm{
        .message = Translations::Get().Translate("Common.confirm_for_quit_game"),
        .onAccept = [] { Engine::Get().RequestQuit(); },
    });
}

} // namespace plinkary::UIManagerExtension
