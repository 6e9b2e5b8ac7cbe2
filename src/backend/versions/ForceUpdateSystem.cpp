/*
 * Asks the configured table whether the installed app is too old, and shows the dialog for it.
 * Without a table no update is demanded.
 */
#include "backend/versions/ForceUpdateSystem.h"

#include "backend/versions/ForceUpdateConfig.h"
#include "core/config/PVGameDatabase.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class ForceUpdateDialog;

bool ForceUpdateSystem::CheckNeedUpdate() const {
    const auto config = _database->Get<ForceUpdateConfig>();
    return config && config->CheckNeedUpdate();
}

Routine ForceUpdateSystem::ShowForceUpdate() {
    co_await _uiManager->Show<ForceUpdateDialog>()->WaitComplete();
}

} // namespace plinkary
