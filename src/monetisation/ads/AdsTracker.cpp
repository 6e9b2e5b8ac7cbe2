/*
 * Listens for game events, inventory changes and ad reports, and answers them with interstitial
 * hits, a hidden banner or paused audio. Initialize makes all three registrations, so nothing
 * happens before it has run. Whether a hit really brings an ad is left to the advertisement
 * manager.
 */
#include "monetisation/ads/AdsTracker.h"

#include "content/audio/AudioManager.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "ui/ads/AdsConstant.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {
namespace {

struct Trigger {
    int eventId;
    const char* placement;
    // When true, the event is ignored while a round is on screen: no ad is shown and no hit is
    // counted.
    bool sparesRounds;
    const char* logLine;
};

constexpr Trigger triggers[] = {
    {GameEvent::UI::Setting_Exit, AdsConstant::PLACEMENT_SETTINGS, true, "--Ads Setting_Exit"},
    {GameEvent::UI::Profile_Exit, AdsConstant::PLACEMENT_PROFILE, true, "--Ads Profile_Exit"},
    {GameEvent::Button::Menu_New_Game, AdsConstant::PLACEMENT_MAIN_MENU, false, "Ads Menu_New_Game"},
    {GameEvent::UI::Post_Match, AdsConstant::PLACEMENT_POST_MATCH, false, "--Ads Post_Match"},
};

} // namespace

void AdsTracker::Initialize() {
    _gameEvent->Listen({this, &AdsTracker::HandleEvent});
    _ads->AddListener(this);
    _inventory->RegisterListener({this, [this] { _ads->HideBannerAds(); }},
                                 ItemFilterById({ItemId::RemoveAds, ItemId::RemoveAdsDurable}));
}

void AdsTracker::HandleEvent(int eventId, const Param&) {
    const auto* const trigger = std::ranges::find(triggers, eventId, &Trigger::eventId);
    if (trigger != std::end(triggers) && !(trigger->sparesRounds && IsRoundOnScreen())) {
        Log::Warning(trigger->logLine);
        _ads->HitAndShowInterstitialAds(trigger->placement);
    }
}

// Looks through the whole list of present screens, so a round is found even with another screen
// listed beside it.
bool AdsTracker::IsRoundOnScreen() const {
    return std::ranges::any_of(_uiManager->PresentList(),
                               [](const BaseUI* ui) { return ui->Builder()->Name == "Game.CoreGameUI"; });
}

void AdsTracker::SetPaused(bool paused) {
    // Acts only on a change: two reports of a starting ad in a row pause the audio once, and the
    // first report of an end resumes it.
    if (std::exchange(_isPaused, paused) != paused) {
        paused ? _audioManager->OnAppPaused() : _audioManager->OnAppResumed();
    }
}

} // namespace plinkary
