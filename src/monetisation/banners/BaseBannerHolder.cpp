/*
 * Follows the system's two signals: a show for a supported banner replaces the current view and
 * opens the slot, and a hide closes it and removes the view. Subclasses decide in SetOpen what
 * opening means. A view can ask for the next banner, which goes back through the system as an exit
 * and a forced entry.
 */
#include "monetisation/banners/BaseBannerHolder.h"

#include "monetisation/banners/IBannerSystem.h"
#include "monetisation/banners/views/BannerViews.h"

namespace plinkary {

void BaseBannerHolder::Initialize(IBannerSystem& system) {
    system.OnPlacementShow.Connect(this, &BaseBannerHolder::OnPlacementShow);
    system.OnPlacementHide.Connect(this, &BaseBannerHolder::OnPlacementHide);
}

bool BaseBannerHolder::Supports(const BannerConfig& banner) const {
    return EnumName(banner.showType) == GetNode().Get<std::string>("supportShowType") &&
           (banner.showType != BannerShowType::ExactId || banner.id == GetNode().Get<std::string>("bannerExactId"));
}

void BaseBannerHolder::OnPlacementShow(const std::string& placement, const BannerConfig& banner) {
    if (!Supports(banner)) {
        return;
    }
    RemoveView();
    _currentView = InstantiateBannerView(banner.visualization.get(), GetNode());
    if (!_currentView) {
        // Visuals without a view, such as native ads, leave the slot collapsed instead of open and
        // empty.
        HideBanner();
        return;
    }
    // The callback holds its own copy of the placement name, as it outlives this signal.
    _currentView->RequestRefresh = {this, [this, placement] { Refresh(placement); }};
    _currentView->Initialize(banner);
    ShowBanner();
}

void BaseBannerHolder::OnPlacementHide(const std::string& placement, const BannerConfig* banner) {
    if (!banner || Supports(*banner)) {
        OnPlacementHidden(placement);
        // Hiding comes first, while the view is still there to receive OnHide.
        HideBanner();
        RemoveView();
    }
}

void BaseBannerHolder::ShowBanner() {
    if (_currentView) {
        _currentView->OnShow();
        SetOpen(true);
    }
}

void BaseBannerHolder::HideBanner() {
    if (_currentView) {
        _currentView->OnHide();
    }
    SetOpen(false);
}

void BaseBannerHolder::Refresh(const std::string& placement) {
    // The exit is needed because the system ignores an entry into an active placement.
    _bannerSystem->ExitPlacement(placement);
    _bannerSystem->EnterPlacement(placement, true);
}

void BaseBannerHolder::RemoveView() {
    // The member is cleared before the removal, so nothing called from Remove can reach the old
    // view through it.
    if (const Handle<BaseBannerView> view = std::exchange(_currentView, nullptr)) {
        view->Remove();
    }
}

} // namespace plinkary
