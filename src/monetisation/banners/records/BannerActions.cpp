/*
 * Implements the actions that reach outside the banner code: the ad manager, other apps and the
 * store screen. The ad manager and the UI manager are resolved from the injected container, so
 * Inject must come before the hooks that use them.
 */
#include "monetisation/banners/records/BannerActions.h"

#include "backend/device/NativeUtils.h"
#include "engine/device/Device.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {
namespace {

constexpr char storeScreen[] = "Game.StoreScreen";

bool IsIPhone() {
    return Device::Get().platform == Platform::IPhone;
}

} // namespace

void BannerEnhanceAdData::OnEnter() {
    // Stopping the earlier wait leaves at most one routine that can show this banner.
    _waiting.Stop();
    _waiting = StartRoutine(&Ads(), ShowWhenReady());
}

Routine BannerEnhanceAdData::ShowWhenReady() {
    co_await WaitUntil([this] { return Ads().IsBannerReady(adPlacement); });
    OnShow();
}

void BannerEnhanceAdData::OnShow() {
    Ads().HitAndShowBanner(adPlacement);
}

void BannerEnhanceAdData::OnHide() {
    // Without this, a banner hidden while it was still loading would appear once it became ready.
    _waiting.Stop();
    Ads().HideBannerAds();
}

AdvertisementManager& BannerEnhanceAdData::Ads() const {
    return _container->Resolve<AdvertisementManager>();
}

bool BannerCrossPromotionData::IsInstalled() const {
    const std::string& appId = IsIPhone() ? targetAppIOSId : targetAppAndroidId;
    // An empty id counts as not installed, so a promotion that has no id for this platform stays
    // available.
    return !appId.empty() && NativeLib::HasInstalled(appId);
}

void BannerCrossPromotionData::OnClick() {
    Device::Get().OpenUrl(IsIPhone() ? targetAppIosUrl : targetAppAndroidUrl);
}

void BannerCrossPromotionData::OnResume(const Callback<>& requestRefresh) {
    // BannerSystem now rejects this banner as installed, so the refresh moves on to another entry
    // or leaves the slot empty.
    if (IsInstalled()) {
        requestRefresh();
    }
}

void BannerStoreRedirectData::OnClick() {
    UIManager& uiManager = _container->Resolve<UIManager>();
    const auto isStore = [](const BaseUI* ui) { return ui->Builder()->Name == storeScreen; };
    // Does nothing during a transition or when the store is already among the present screens, so
    // repeated taps do not stack it.
    if (!uiManager.canvas->IsInTransition() && std::ranges::none_of(uiManager.PresentList(), isStore)) {
        uiManager.Show(storeScreen);
    }
}

} // namespace plinkary
