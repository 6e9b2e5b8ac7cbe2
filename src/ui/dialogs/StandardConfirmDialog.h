#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/avatars/AvatarView.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

/// Asks a question with two answers. Its parameter is a `StandardConfirm` or a `RequestFriend`.
class StandardConfirmDialog : public AnimatedScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override;

private:
    void Awake() override;
    void Answer(const Callback<>& action);

    Child<Label> _header{this, "frameTitle"};
    Child<Label> _message{this, "message"};
    Child<Button> _icon{this, "icon"};
    Child<AvatarView> _avatar{this, "avatar"};
    Child<Button> _accept{this, "accept"};
    Child<Button> _reject{this, "reject"};
    StandardConfirm _confirm;
    Callback<> _onOpenProfile;
};

/// The confirm dialog in the look of something that cannot be undone.
class ConfirmDeleteAccountDialog final : public StandardConfirmDialog {};

} // namespace plinkary
