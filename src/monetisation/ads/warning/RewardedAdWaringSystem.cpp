/*
 * Looks up a placement's warning and either answers at once or shows the dialog and passes its
 * answer on.
 */
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"

#include "core/config/PVGameDatabase.h"
#include "monetisation/ads/warning/RewardedAdWarningDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void RewardedAdWaringSystem::CheckShowRewardedAdWarning(const Param& param) {
    const auto* const item = _database->Get<RewardedAdWarningConfig>()->GetItem(param.PlacementId);
    if (!item || !item->enabled) {
        param.ActionHide({.closeDialog = true, .showRewardedAd = true});
        return;
    }
    // Copies the callback, because `param` is only a reference and the dialog is answered later.
    const auto answer = [onHide = param.ActionHide](const plinkary::Param& result) {
        // A dialog that hides without a result yields the default, with both flags false.
        onHide(result.ValueOr(RewardAdWarningResult()));
    };
    _uiManager->Show<RewardedAdWarningDialog>(RewardAdWarningParam{*item, param.Amount, param.Icon})
        ->AddEventOnHide({this, answer});
}

} // namespace plinkary
