#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class BaseBannerView;
class IBannerSystem;
struct BannerConfig;

/// A slot that shows the announced banners of its kind. Its template names that kind in "supportShowType" and, for
/// `ExactId`, the banner in "bannerExactId".
class BaseBannerHolder : public Component {
public:
    void Initialize(IBannerSystem& system);

protected:
    /// Opens the slot, if it has a banner.
    void ShowBanner();
    /// Collapses the slot, but keeps its banner.
    void HideBanner();
    virtual void SetOpen(bool open) = 0;
    virtual void OnPlacementHidden(const std::string& /*placement*/) {}

private:
    void OnPlacementShow(const std::string& placement, const BannerConfig& banner);
    void OnPlacementHide(const std::string& placement, const BannerConfig* banner);
    bool Supports(const BannerConfig& banner) const;
    void Refresh(const std::string& placement);
    void RemoveView();

    Inject<IBannerSystem> _bannerSystem{this};
    Handle<BaseBannerView> _currentView;
};

} // namespace plinkary
