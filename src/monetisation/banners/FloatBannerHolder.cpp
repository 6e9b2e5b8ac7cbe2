/*
 * Logs connecting and hiding, and passes each opening or collapse on to the slot component of its
 * node, which it adds if there is none.
 */
#include "monetisation/banners/FloatBannerHolder.h"

#include "foundation/json/Json.h"
#include "ui/ads/FloatBannerSlot.h"

namespace plinkary {

// This hides a base method that is not virtual, so a call through the base type skips the log.
void FloatBannerHolder::Initialize(IBannerSystem& system) {
    Log::Warning("[FloatBannerHolder] - Start");
    BaseBannerHolder::Initialize(system);
}

void FloatBannerHolder::OnPlacementHidden(const std::string& placement) {
    Log::Warning("[FloatBannerHolder] - OnPlacementHide {}", placement);
}

void FloatBannerHolder::SetOpen(bool open) {
    GetNode().Set("filled", open);
    SetActive(open);
    GetNode().GetOrAddComponent<FloatBannerSlot>().OnShowAd.Emit(open);
}

} // namespace plinkary
