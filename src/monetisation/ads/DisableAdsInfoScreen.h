#pragma once

#include "engine/widgets/Button.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class IRemoveAdsPurchase;

/// Before a profile's first interstitial: explains the ads, and offers to remove them.
class DisableAdsInfoScreen final : public BaseScreen {
    void Awake() override;

    void TapPurchaseDisableAd();

    Inject<IRemoveAdsPurchase> _store{this};
    Child<Button> _purchase{this, "purchase"};
    Child<Button> _playForFree{this, "playForFree"};
};

} // namespace plinkary
