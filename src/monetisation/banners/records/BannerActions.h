/*
 * Defines the action records behind the banner types. Some override hooks that the view calls; the
 * others only carry data and inherit hooks that do nothing. ParseAction picks the record for a
 * BannerType and RegisterSubtypes gives each its tag, so a new action has to be added in both
 * places.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "monetisation/banners/records/BannerDetailData.h"

namespace plinkary {

class AdvertisementManager;
class UIManager;

/// The ad network's banner, which the ad manager shows.
class BannerEnhanceAdData final : public BannerDetailData {
public:
    PV_RECORD(BannerEnhanceAdData, (BannerDetailData), adPlacement)

    std::string adPlacement;

    void OnEnter() override;
    void OnShow() override;
    void OnHide() override;
    // Leaving also ends a wait that OnEnter started.
    void OnExit() override { OnHide(); }

private:
    Routine ShowWhenReady();
    AdvertisementManager& Ads() const;

    // The wait for the ad to be ready, kept so that OnHide or another OnEnter can stop it.
    RoutineHandle _waiting;
};

/// Promotes another app, until that app is installed.
class BannerCrossPromotionData final : public BannerDetailData {
public:
    PV_RECORD(BannerCrossPromotionData, (BannerDetailData), targetAppAndroidId, targetAppAndroidUrl, targetAppIOSId,
              targetAppIosUrl)

    std::string targetAppAndroidId, targetAppAndroidUrl;
    std::string targetAppIOSId, targetAppIosUrl;

    // Used twice: BannerSystem passes over the banner when this is true, and OnResume asks for a
    // refresh.
    bool IsInstalled() const;

    void OnClick() override;
    void OnResume(const Callback<>& requestRefresh) override;
};

/// Opens the store.
class BannerStoreRedirectData final : public BannerDetailData {
public:
    PV_RECORD(BannerStoreRedirectData, (BannerDetailData), storeTabIndex)

    int storeTabIndex = 0;

    void OnClick() override;
};

/// Shown to players who still have ads.
struct BannerPurchaseStoreItemData final : BannerDetailData {
    // The item id plays no part in availability, which for DisableIAP depends only on whether ads
    // are removed.
    PV_RECORD(BannerPurchaseStoreItemData, (BannerDetailData), storeItemId)

    std::string storeItemId;
};

struct BannerNativeAdData : BannerDetailData {
    // Has no fields, as availability comes from the ad manager alone. The struct is left open
    // because the record below derives from it.
    PV_RECORD(BannerNativeAdData, (BannerDetailData))
};

struct BannerAdmobNativeAdData final : BannerNativeAdData {
    // Differs from its base only by its type and its registered tag.
    PV_RECORD(BannerAdmobNativeAdData, (BannerNativeAdData))
};

} // namespace plinkary
