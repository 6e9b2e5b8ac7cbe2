/*
 * Shows the texts that the update table names and opens the configured address on a click. The
 * click does not hide the dialog, so it is still there when the player returns to the game.
 */
#include "backend/versions/ForceUpdateDialog.h"

#include "backend/versions/ForceUpdateConfig.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "engine/device/Device.h"

namespace plinkary {

void ForceUpdateDialog::Awake() {
    _button->onClick.Connect(this, &ForceUpdateDialog::OnClickUpdate);
}

void ForceUpdateDialog::OnSetup(const Param&) {
    const auto config = _database->Get<ForceUpdateConfig>();
    _titleText->SetKey(config->titleLocalizeId);
    _bodyText->SetKey(config->bodyLocalizeId);
    _button->SetKey(config->buttonLocalizeId);
}

void ForceUpdateDialog::OnClickUpdate() {
    Device::Get().OpenUrl(_database->Get<GeneralConfig>()->androidUrl);
}

} // namespace plinkary
