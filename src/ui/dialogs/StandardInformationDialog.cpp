/*
 * Fills an information dialog from its parameter: the texts, which parts are visible and an
 * optional timed close. The OK and close buttons are wired once in Awake and share `Close` with
 * the timer.
 */
#include "ui/dialogs/StandardInformationDialog.h"

namespace plinkary {

void StandardInformationDialog::Awake() {
    _ok->onClick.Connect(this, &StandardInformationDialog::Close);
    _close->onClick.Connect(this, &StandardInformationDialog::Close);
}

void StandardInformationDialog::OnSetup(const Param& param) {
    const auto& information = Require<StandardInformation>(param);
    GetNode().Set("iconHeaderName", information.iconHeaderName);
    _header->SetText(information.title);
    _message->GetNode().Set("markup", information.markup);
    _message->SetText(information.message);
    _message->SetActive(!information.message.empty());
    _icon->SetActive(information.displayIcon);
    _ok->SetActive(information.displayButton);
    GetNode().Set("blank", information.title.empty() && information.message.empty() && !information.displayIcon);

    // A dialog with the OK button ignores `timeAppear`. Without the button, 3s closes it after
    // three seconds.
    if (!information.displayButton && information.timeAppear > 0s) {
        After(information.timeAppear, [this] { Close(); });
    }
}

} // namespace plinkary
