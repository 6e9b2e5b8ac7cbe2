#pragma once

#include "monetisation/banners/views/BaseBannerView.h"

namespace plinkary {

class IBannerSystem;

/// A new view of the kind that draws `visualization`. Null when there is no such kind, as for native ads.
BaseBannerView* InstantiateBannerView(const BannerVisualData::BaseVisualData* visualization, Node& parent);

/// A banner that the game draws itself, from downloaded pictures.
class BaseBannerInhouseView : public BaseBannerView {
protected:
    /// Shows the copy that was cached at start-up until the fresh one arrives.
    void LoadBannerImage(const char* childName, const std::string& url) const;

private:
    void Awake() override;

    Inject<IBannerSystem> _bannerSystem{this};
};

class BannerTypeA final : public BaseBannerInhouseView {
    void SetupView(const BannerVisualData::BaseVisualData& visualization) override;
};

class BannerTypeB final : public BaseBannerInhouseView {
    void SetupView(const BannerVisualData::BaseVisualData& visualization) override;
};

/// Lies under the ad network's own banner.
class BannerTypeNull final : public BaseBannerView {};

} // namespace plinkary
