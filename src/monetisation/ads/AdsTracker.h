#pragma once

#include "core/Param.h"
#include "engine/scene/Component.h"
#include "monetisation/ads/sources/IAdsListener.h"

namespace plinkary {

class AdvertisementManager;
class AudioManager;
class GameEventManager;
class IInventory;
class UIManager;

/// Turns the menus' events into interstitial hits, takes the banner down when ads are removed, and silences the game
/// while a full-screen ad plays.
class AdsTracker final : public Component, public AdsListener {
public:
    void Initialize();

private:
    void InterstitialShowing(Message) override { SetPaused(true); }
    void VideoRewarededShowing(Message) override { SetPaused(true); }
    void OfferShowing(Message) override { SetPaused(true); }
    void InterstitialShown(Message) override { SetPaused(false); }
    void InterstitialFaildToShow(Message) override { SetPaused(false); }
    void VideoRewarededShown(Message) override { SetPaused(false); }
    void VideoRewarededFaildToShow(Message) override { SetPaused(false); }
    void OfferComplete(Message, int) override { SetPaused(false); }

    void HandleEvent(int eventId, const Param& data);
    bool IsRoundOnScreen() const;
    void SetPaused(bool paused);

    Inject<GameEventManager> _gameEvent{this};
    Inject<AdvertisementManager> _ads{this};
    Inject<IInventory> _inventory{this};
    Inject<UIManager> _uiManager{this};
    Inject<AudioManager> _audioManager{this};
    bool _isPaused = false;
};

} // namespace plinkary
