#pragma once

#include "monetisation/banners/BaseBannerHolder.h"

namespace plinkary {

/// Fills the `FloatBannerSlot` that it sits on.
class FloatBannerHolder final : public BaseBannerHolder {
public:
    void Initialize(IBannerSystem& system);

private:
    void SetOpen(bool open) override;
    void OnPlacementHidden(const std::string& placement) override;
};

} // namespace plinkary
