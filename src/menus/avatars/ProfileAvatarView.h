#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "ui/avatars/AvatarView.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class GameEventManager;
class UIManager;

/// The avatar of a profile screen, with the buttons that open its three pickers, one at a time.
class ProfileAvatarView final : public Component {
public:
    /// Pass the local player's own profile object, not a copy: the pickers change it. `challengeMode` hides them.
    void SetProfile(std::shared_ptr<const Profile> profile, bool challengeMode);
    void ShowButtonPickers(bool value);
    void ClosePickers();
    bool IsInAvatarPickers() const { return _openPicker != nullptr; }

    Signal<> ImagePickerOpenStarted, FramePickerStarted, BadgePickerStarted;
    Signal<> ImagePickerClosed, FramePickerClosed, BadgePickerClosed;

private:
    void Awake() override;
    void OnDisable() override { ClosePickers(); }

    template <class Popup>
    void ConnectPicker(Button& button, const Signal<>& started, const Signal<>& closed);
    /// Switches the buttons other than `kept` off at once, or on again once they have faded in.
    void SetOtherButtonsActive(const Button& kept, bool active);
    std::vector<Handle<Button>> Buttons() const { return {_imageButton, _frameButton, _badgeButton}; }

    void OnImageChanged(const AvatarImageData& image, bool initial);
    void OnFrameChanged(const AvatarFrameData& frame, bool initial);
    void OnBadgeChanged(const AvatarBadgeData& badge, bool initial);

    Inject<GameEventManager> _gameEvent{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
    Child<AvatarView> _avatarView{this, "profileAvatarImage"};
    Child<Button> _imageButton{this, "pickImage"};
    Child<Button> _frameButton{this, "pickFrame"};
    Child<Button> _badgeButton{this, "pickBadge"};

    UIBuilderPtr _openPicker;
    /// What the player wore when the picker opened; every pick is reported against it.
    Profile _atOpening;
};

} // namespace plinkary
