/*
 * Runs the avatar on a profile screen together with its picker buttons. A tap opens a picker, dims
 * the other two buttons and notes the current profile; a pick then arrives as a change from the
 * avatar tables, updates the picture and is tracked. Hiding the picker by any route runs the same
 * handler, which restores the buttons and clears `_openPicker`, the one sign that a picker is
 * open.
 */
#include "menus/avatars/ProfileAvatarView.h"

#include "backend/players/UserInfoManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "menus/avatars/AvatarPickerPopup.h"
#include "ui/avatars/AvatarBadges.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/AvatarImages.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

std::string TrackedImage(const std::string& id) {
    if (id == AvatarImages::Facebook) {
        return "FACEBOOK";
    }
    return id.empty() ? "NO IMAGE" : id;
}

std::string TrackedFrame(const std::string& id) {
    return id.empty() ? "NO FRAME" : id;
}

std::string TrackedBadge(const std::string& id) {
    // Having no badge has two forms, an empty id and the default badge, and both are tracked
    // alike.
    return id.empty() || id == AvatarBadges::Default ? "NO BADGE" : id;
}

} // namespace

void ProfileAvatarView::Awake() {
    ConnectPicker<AvatarImagePickerPopup>(*_imageButton, ImagePickerOpenStarted, ImagePickerClosed);
    ConnectPicker<AvatarFramePickerPopup>(*_frameButton, FramePickerStarted, FramePickerClosed);
    ConnectPicker<AvatarBadgePickerPopup>(*_badgeButton, BadgePickerStarted, BadgePickerClosed);
    _database->Get<AvatarImages>()->Subscribe({this, &ProfileAvatarView::OnImageChanged});
    _database->Get<AvatarFrames>()->Subscribe({this, &ProfileAvatarView::OnFrameChanged});
    _database->Get<AvatarBadges>()->Subscribe({this, &ProfileAvatarView::OnBadgeChanged});
}

void ProfileAvatarView::SetProfile(std::shared_ptr<const Profile> profile, bool challengeMode) {
    ShowButtonPickers(!challengeMode);
    _avatarView->SetProfile(std::move(profile));
}

void ProfileAvatarView::ShowButtonPickers(bool value) {
    for (const Handle<Button>& button : Buttons()) {
        button->SetActive(value);
    }
}

void ProfileAvatarView::ClosePickers() {
    // `_openPicker` is not cleared here: the hide handler does that, so closing from the sheet
    // itself ends in the same state.
    if (_openPicker && _uiManager) {
        _uiManager->Hide(_openPicker);
    }
}

template <class Popup>
void ProfileAvatarView::ConnectPicker(Button& button, const Signal<>& started, const Signal<>& closed) {
    // The button and the signal are held by reference, which works because both belong to this
    // view. The handler itself is copied into the click handler, since this local is gone when a
    // tap comes.
    const auto onHide = [this, &button, &closed](const Param&) {
        closed.Emit();
        SetOtherButtonsActive(button, true);
        _openPicker = nullptr;
    };
    button.onClick.Connect(this, [this, &button, &started, onHide] {
        // The button of the open picker stays enabled, so a second tap on it closes the picker.
        if (_openPicker) {
            ClosePickers();
            return;
        }
        SetOtherButtonsActive(button, false);
        started.Emit();
        // A copy is taken before the picker appears, because picks change the live profile and the
        // earlier ids would be lost.
        _atOpening = *UserInfoManager::MyProfile();
        _openPicker = _uiManager->Show<Popup>()->AddEventOnHide({this, onHide});
    });
}

void ProfileAvatarView::SetOtherButtonsActive(const Button& kept, bool active) {
    for (const Handle<Button>& button : Buttons()) {
        if (button.Get() != &kept) {
            // Opening and closing in quick succession would otherwise leave two fades running on
            // one button.
            Tween::KillAll(button->GetNode());
            button->SetInteractable(false);
            // Disabled buttons fade to half alpha, and enabled ones accept taps only after the 0.3
            // seconds. The completion handler copies the button handle, as the list it came from
            // no longer exists by then.
            Tween::Fade(this, button, active ? 1 : 0.5f, 0.3s).OnComplete([=] { button->SetInteractable(active); });
        }
    }
}

// A view that lies underneath, showing somebody else, hears the changes too: only the one with the picker acts.

void ProfileAvatarView::OnImageChanged(const AvatarImageData& image, bool) {
    if (IsInAvatarPickers()) {
        _avatarView->SetImage(image);
        // The first id stays that of the opening: starting from A, picking B and then C tracks A
        // to B and then A to C.
        _gameEvent->Track(GameEvent::Game::Assign_Avatar,
                          AssignTrackingData{TrackedImage(_atOpening.AvatarImageId), TrackedImage(image.id)});
    }
}

void ProfileAvatarView::OnFrameChanged(const AvatarFrameData& frame, bool) {
    // Changes made while no picker of this view is open are neither shown nor tracked here.
    if (IsInAvatarPickers()) {
        _avatarView->SetFrame(frame);
        _gameEvent->Track(GameEvent::Game::Assign_Frame,
                          AssignTrackingData{TrackedFrame(_atOpening.AvatarFrameId), TrackedFrame(frame.id)});
    }
}

void ProfileAvatarView::OnBadgeChanged(const AvatarBadgeData& badge, bool) {
    if (IsInAvatarPickers()) {
        _avatarView->SetBadge(badge);
        // Moving from the default badge to another is tracked as a change from "NO BADGE".
        _gameEvent->Track(GameEvent::Game::Assign_Badge,
                          AssignTrackingData{TrackedBadge(_atOpening.AvatarBadgeId), TrackedBadge(badge.id)});
    }
}

} // namespace plinkary
