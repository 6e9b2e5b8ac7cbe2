/*
 * Boots the game and waits until a banner, an interstitial and a rewarded ad are loaded, so
 * derived tests can show one at once. The accessors look their service up on each call, which
 * keeps them usable after a relaunch.
 */
#pragma once

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/library/JAQ.h"
#include "platform/ads/StandInAdSdk.h"
#include "support/game/GameTest.h"

namespace plinkary {

/// The started game, with its ads loaded. It also owns the tests' callbacks.
class AdsGameTest : public GameTest, public Owner {
protected:
    void SetUp() override {
        Boot();
        WaitForAds();
    }

    void WaitForAds() {
        WaitFor("loaded ads", [] {
            return JAQ::Get().IsBannerReady() && JAQ::Get().IsInterstitialReady() && JAQ::Get().IsRewardedReady();
        });
    }

    AdvertisementManager& Ads() { return Service<AdvertisementManager>(); }
    StandInAdSdk& Sdk() { return StandInAdSdk::Get(); }
    void Raise(int eventId, const Param& data = {}) { Service<GameEventManager>().Track(eventId, data); }

    // Hands out the table the running game uses, so a test's edits change the game's own rules.
    template <class T>
    std::shared_ptr<T> Table() {
        return Service<PVGameDatabase>().Get<T>();
    }
};

} // namespace plinkary
