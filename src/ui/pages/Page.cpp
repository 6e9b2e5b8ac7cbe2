/*
 * Gives a menu page its default life cycle, setup and then an entrance of one frame, and reads and
 * writes the profile flag that `SetKind` has chosen.
 */
#include "ui/pages/Page.h"

#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"

namespace plinkary {

bool HasSeenPageNotice(const GameData& gameData, PageNotice notice) {
    // A null member pointer counts as seen, and is tested first so that the profile is not read
    // for it.
    return !notice || gameData.GetProfileData<UserProfile>()->profile.get()->*notice;
}

void Page::SetKind(const std::string& pageName, PageNotice notice) {
    GetNode().Set("pageName", pageName);
    _notice = notice;
}

Routine Page::Init(Param param) {
    OnSetup(param);
    co_await TransitionEnter();
}

Routine Page::OnPageSelected() {
    co_await NextFrame();
}

Routine Page::TransitionEnter() {
    co_await NextFrame();
}

bool Page::IsProfileThisPageUnlocked() const {
    return HasSeenPageNotice(*_gameData, _notice);
}

void Page::SetProfilePageUnlocked() {
    if (_notice) {
        const auto profile = _gameData->GetProfileData<UserProfile>();
        profile->profile.get()->*_notice = true;
        profile->Save();
    }
}

} // namespace plinkary
