/*
 * Offers the player two ways on: a purchase through the store, which is handed Close as its
 * callback, or closing the screen directly.
 */
#include "monetisation/ads/DisableAdsInfoScreen.h"

#include "monetisation/ads/IRemoveAdsPurchase.h"

namespace plinkary {

void DisableAdsInfoScreen::Awake() {
    _purchase->onClick.Connect(this, &DisableAdsInfoScreen::TapPurchaseDisableAd);
    _playForFree->onClick.Connect(this, &DisableAdsInfoScreen::Close);
}

void DisableAdsInfoScreen::TapPurchaseDisableAd() {
    if (_store) {
        _store->Purchase({this, &DisableAdsInfoScreen::Close});
    }
}

} // namespace plinkary
