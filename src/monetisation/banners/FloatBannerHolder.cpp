#include "monetisation/banners/FloatBannerHolder.h"

#include "foundation/json/Json.h"
#include "ui/ads/FloatBannerSlot.h"

namespace plinkary {

void FloatBannerHolder::SetOpen(bool open) {
    GetNode().Set("filled", open);
    SetActive(open);
    GetNode().GetOrAddComponent<FloatBannerSlot>().OnShowAd.Emit(open);
}

} // namespace plinkary
