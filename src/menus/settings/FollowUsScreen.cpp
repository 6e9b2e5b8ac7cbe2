/*
 * Fills up to four link cells from the settings config at each setup, and asks for the banner ads
 * to be hidden while the screen is up.
 */
#include "menus/settings/FollowUsScreen.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"

namespace plinkary {

void FollowUsScreen::Awake() {
    _back->onClick.Connect(this, &FollowUsScreen::OnBack);
}

void FollowUsScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    const auto config = _database->Get<SettingMenuConfig>();
    _facebookCell->SetCellId("following_facebook").SetOpenUrl(config->facebookUrl);
    _instagramCell->SetCellId("following_instagram").SetOpenUrl(config->instagramUrl);
    _twitterCell->SetCellId("following_twitter").SetOpenUrl(config->twitterUrl);
    if (_tryoutHFoldCell) {
        // The id comes first because SetReward looks it up to see whether the reward was already
        // received; a changed id would make the reward due again.
        _tryoutHFoldCell->SetCellId("try_out_hfold")
            .SetOpenUrl(config->tryOutHFoldUrl)
            .SetReward(config->tryOutHFoldReward);
    }
}

Routine FollowUsScreen::TransitionEnter(Param param) {
    // Sent before the base transition, ahead of the screen's entry.
    _eventManager->Track(GameEvent::UI::Hide_Banner_Ads);
    co_await BaseScreen::TransitionEnter(param);
}

// The banner comes back only once the screen has gone.
Routine FollowUsScreen::TransitionExit(Param param) {
    co_await BaseScreen::TransitionExit(param);
    co_await FadeOut(0.2s);
    _eventManager->Track(GameEvent::UI::Show_Banner_Ads);
}

} // namespace plinkary
