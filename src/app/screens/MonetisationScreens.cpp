#include "app/screens/ScreenList.h"

#include "monetisation/ads/DisableAdsInfoScreen.h"
#include "monetisation/ads/warning/RewardedAdWarningDialog.h"

namespace plinkary {

void AddMonetisationScreens(UIData& ui) {
    ui.Add<DisableAdsInfoScreen>("Game.DisableAdsInfoScreen", UIStyle::Dialog());
    ui.Add<RewardedAdWarningDialog>("Game.RewardedAdWarningDialog", UIStyle::Dialog().SelfAnimated());
}

} // namespace plinkary
