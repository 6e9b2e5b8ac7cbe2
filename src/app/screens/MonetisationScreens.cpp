/*
 * Registers the store and the two dialogs about advertisements.
 */
#include "app/screens/ScreenList.h"

#include "monetisation/ads/DisableAdsInfoScreen.h"
#include "monetisation/ads/warning/RewardedAdWarningDialog.h"
#include "monetisation/store/screen/StoreScreen.h"

namespace plinkary {

void AddMonetisationScreens(UIData& ui) {
    ui.Add<DisableAdsInfoScreen>("Game.DisableAdsInfoScreen", UIStyle::Dialog());
    ui.Add<RewardedAdWarningDialog>("Game.RewardedAdWarningDialog", UIStyle::Dialog().SelfAnimated());
    // The first transition is for entering and the second for leaving; the empty one names none.
    ui.Add<StoreScreen>("Game.StoreScreen", UIStyle::Screen().With(Transitions::ScreenIn, {}));
}

} // namespace plinkary
