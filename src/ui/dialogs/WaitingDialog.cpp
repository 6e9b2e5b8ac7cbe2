/*
 * Puts the message of a `StandardInformation` into the label, which otherwise keeps its text.
 */
#include "ui/dialogs/WaitingDialog.h"

#include "ui/dialogs/StandardInformation.h"

namespace plinkary {

void WaitingDialog::OnSetup(const Param& param) {
    if (const auto* const information = param.As<StandardInformation>()) {
        _message->SetText(information->message);
    }
}

} // namespace plinkary
