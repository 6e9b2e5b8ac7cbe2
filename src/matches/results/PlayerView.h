/*
 * Shows one player of a match and passes taps on. A tap runs `ShowProfile`, which calls
 * `OnTapProfile`, so what opens is up to whoever sets that callback.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/avatars/AvatarView.h"

namespace plinkary {

class UserInfoManager;

/// One side of a match: avatar, name and score.
class PlayerView final : public Component {
public:
    // Leaves the score alone; `SetScore` sets it separately.
    void Init(const Profile& profile);
    void SetScore(int score) { _score->SetText(std::to_string(score)); }
    void ShowProfile() { OnTapProfile(); }

    Callback<> OnTapProfile;

private:
    void Awake() override { _button->onClick.Connect(this, &PlayerView::ShowProfile); }

    Inject<UserInfoManager> _userInfoManager{this};
    Child<Button> _button{this, "."};
    Child<AvatarView> _avatarView{this, "playerAvatar"};
    Child<Label> _name{this, "playerName"};
    Child<Label> _score{this, "playerScore"};
};

} // namespace plinkary
