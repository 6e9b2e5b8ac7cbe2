/*
 * Placement signals open and collapse the bottom slot through the base class, while show and hide
 * events pass through a counter here first. Each change also updates the space reserved in the
 * viewport.
 */
#include "monetisation/banners/BannerHolder.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/window/Viewport.h"

namespace plinkary {

void BannerHolder::RegisEvent(GameEventManager& gameEvent) {
    gameEvent.Listen({this, &BannerHolder::HandleEvent},
                     {GameEvent::UI::Show_Banner_Ads, GameEvent::UI::Hide_Banner_Ads});
}

// From 1, two hides with payload false reach 0 and -1, so the next show only gets back to 0 and
// the one after it opens the slot.
void BannerHolder::HandleEvent(int eventId, const Param& data) {
    const bool reset = data.ValueOr(true);
    if (eventId == GameEvent::UI::Show_Banner_Ads) {
        if (++_refCount >= 1) {
            _refCount = reset ? 1 : _refCount;
            ShowBanner();
        }
    } else if (--_refCount <= 0) {
        _refCount = reset ? 0 : _refCount;
        HideBanner();
    }
}

void BannerHolder::SetOpen(bool open) {
    SetActive(open);
    Viewport::Get().ReserveBottom(this, open ? height : 0);
}

// The reservation is keyed by this holder, so it has to be withdrawn when the holder goes.
void BannerHolder::OnDestroy() {
    Viewport::Get().ReserveBottom(this, 0);
}

} // namespace plinkary
