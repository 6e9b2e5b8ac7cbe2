#pragma once

#include "core/Param.h"
#include "monetisation/banners/BaseBannerHolder.h"

namespace plinkary {

class GameEventManager;

/// The banner slot along the bottom of the screen. While it is open, the screens' controls keep above it.
/// Screens collapse it with `Hide_Banner_Ads` and open it with `Show_Banner_Ads`; with the payload false these nest.
class BannerHolder final : public BaseBannerHolder {
public:
    static constexpr float height = 170;

    void RegisEvent(GameEventManager& gameEvent);

private:
    void OnDestroy() override;
    void SetOpen(bool open) override;

    void HandleEvent(int eventId, const Param& data);

    int _refCount = 0;
};

} // namespace plinkary
