#include "monetisation/banners/BannerAds.h"

#include "engine/window/Viewport.h"

#include <cmath>

namespace plinkary {

float BannerAds::GetBannerHeight() {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<float>(std::nearbyint(Viewport::Get().GetMetrics().dotsPerInch * 50.0 / 160.0));
}

void BannerAds::Awake() {
    StartCoroutine(SwitchOff());
}

void BannerAds::OnEnable() {
    _fitting.Stop();
    _fitting = StartCoroutine(FitHeight());
}

Routine BannerAds::SwitchOff() {
    co_await EndOfFrame();
    SetActive(false);
}

// A frame later, once the layout that switched it on has settled.
Routine BannerAds::FitHeight() {
    co_await NextFrame();
    GetNode().Set("preferredHeight", GetBannerHeight());
}

} // namespace plinkary
