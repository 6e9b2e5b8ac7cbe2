/*
 * Passes the events of one banner view to the action that Initialize took from the config.
 * Initialize must come first: until then, and again after EndAction, the events find no action and
 * do nothing.
 */
#include "monetisation/banners/views/BaseBannerView.h"

namespace plinkary {

void BaseBannerView::Initialize(const BannerConfig& config) {
    if (!config.action || !config.visualization) {
        Log::Error("Invalid config !!!");
        return;
    }
    _bannerData = config.action;
    _bannerData->Inject(GetContainer());
    SetupView(*config.visualization);
}

void BaseBannerView::Remove() {
    EndAction();
    GetNode().Destroy();
}

void BaseBannerView::EndAction() {
    // Emptying the member before the call lets OnExit run once: when OnDestroy follows Remove, it
    // finds null.
    if (const auto action = std::exchange(_bannerData, nullptr)) {
        action->OnExit();
    }
}

void BaseBannerView::Start() {
    if (_bannerData) {
        _bannerData->OnEnter();
    }
}

void BaseBannerView::OnShow() {
    if (_bannerData) {
        _bannerData->OnShow();
    }
}

void BaseBannerView::OnHide() {
    if (_bannerData) {
        _bannerData->OnHide();
    }
}

void BaseBannerView::OnClick() {
    if (const auto action = _bannerData) {
        action->OnClick();
    }
}

void BaseBannerView::OnApplicationPause(bool paused) {
    // A refresh removes this view, and with it the view's share of the action.
    if (const auto action = _bannerData; action && !paused) {
        action->OnResume(RequestRefresh);
    }
}

} // namespace plinkary
