#pragma once

#include "engine/scene/Child.h"
#include "monetisation/banners/records/BannerDatabase.h"

namespace plinkary {

/// Draws one banner inside a holder, and tells the banner's action what happens to it.
class BaseBannerView : public Component {
public:
    void Initialize(const BannerConfig& config);
    /// Ends the action now, so that a successor may start it again within the frame, and destroys the view.
    void Remove();

    void OnShow();
    void OnHide();
    void OnClick();

    /// Set by the holder.
    Callback<> RequestRefresh;

protected:
    virtual void SetupView(const BannerVisualData::BaseVisualData& /*visualization*/) {}

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { EndAction(); }

    void EndAction();

    std::shared_ptr<BannerDetailData> _bannerData;
};

} // namespace plinkary
