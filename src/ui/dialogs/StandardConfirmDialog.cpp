/*
 * Fills and runs the confirm dialog. OnSetup brings both kinds of parameter into one
 * StandardConfirm, from which the widgets are set. The buttons are wired in Awake and look up
 * their callback at the click, so they use whatever OnSetup stored last.
 */
#include "ui/dialogs/StandardConfirmDialog.h"

namespace plinkary {

void StandardConfirmDialog::Awake() {
    _accept->onClick.Connect(this, [this] { Answer(_confirm.onAccept); });
    _reject->onClick.Connect(this, [this] { Answer(_confirm.onReject); });
    _icon->onClick.Connect(this, [this] { _onOpenProfile(); });
}

void StandardConfirmDialog::OnSetup(const Param& param) {
    const auto* const request = param.As<RequestFriend>();
    _confirm = request ? request->ToConfirm() : Require<StandardConfirm>(param);
    // Set to null for a plain confirm, so no callback from an earlier request remains.
    _onOpenProfile = request ? request->onOpenProfile : nullptr;

    _header->SetText(_confirm.header);
    _message->GetNode().Set("markup", _confirm.markup);
    _message->SetText(_confirm.message);
    _icon->SetActive(!_confirm.iconName.empty());
    // The icon opens a profile only for a friend request; otherwise it is just a picture.
    _icon->SetInteractable(request != nullptr);
    if (_confirm.profile && !_confirm.iconName.empty()) {
        _avatar->SetProfile(*_confirm.profile);
    }
    if (!_confirm.textAccept.empty()) {
        _accept->SetText(_confirm.textAccept);
    }
    if (!_confirm.textReject.empty()) {
        _reject->SetText(_confirm.textReject);
    }
}

void StandardConfirmDialog::OnBack() {
    if (!_confirm.disableBackKey) {
        Close();
    }
}

void StandardConfirmDialog::Answer(const Callback<>& action) {
    // The reference points into _confirm, which must stay unchanged until the action returns.
    action();
    Close();
}

} // namespace plinkary
