#pragma once

#include "monetisation/banners/BaseBannerHolder.h"

namespace plinkary {

/// Fills the `FloatBannerSlot` that it sits on.
class FloatBannerHolder final : public BaseBannerHolder {
    void SetOpen(bool open) override;
};

} // namespace plinkary
