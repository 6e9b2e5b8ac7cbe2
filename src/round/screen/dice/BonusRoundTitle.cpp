/*
 * Opens the banner, reports when its animation says it is in, and closes it at the first OK.
 */
#include "round/screen/dice/BonusRoundTitle.h"

namespace plinkary {

void BonusRoundTitle::Awake() {
    _okButton->onClick.Connect(this, &BonusRoundTitle::OnOk);
    // Reads `_show` when the event fires, so this one connection serves every later Show.
    _animator->On("show", this, [this] { _show(); });
    _animator->On("closed", this, [this] { SetActive(false); });
}

void BonusRoundTitle::Show(std::string_view message, Callback<> show, Callback<> complete) {
    _show = std::move(show);
    _complete = std::move(complete);
    _message->SetText(message);
    SetActive(true);
    _animator->Play("Open");
}

void BonusRoundTitle::OnOk() {
    // Emptying the member before the call makes further taps during the closing animation do
    // nothing.
    if (const Callback<> complete = std::exchange(_complete, nullptr)) {
        complete();
        _animator->Play("Close");
    }
}

} // namespace plinkary
