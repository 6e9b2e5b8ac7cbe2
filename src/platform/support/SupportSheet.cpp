/*
 * Drives the pages of the support sheet: Awake wires the buttons, and Show switches the page and
 * brings the form into line with it. Both forms share one text field, so _page is what tells
 * onSend which of them was sent.
 */
#include "platform/support/SupportSheet.h"

#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"

namespace plinkary {

void SupportSheet::Awake() {
    SystemSheet::Awake();
    _back->onClick.Connect(this, &SupportSheet::OnBack);
    _contact->onClick.Connect(this, [this] { Show(SupportPage::Contact); });
    _idea->onClick.Connect(this, [this] { Show(SupportPage::Idea); });
    _message->onValueChanged.Connect(this, [this](const std::string& text) { _send->SetInteractable(!IsBlank(text)); });
    _send->onClick.Connect(this, [this] { onSend.Emit(_page, Trim(_message->GetText())); });
    _done->onClick.Connect(this, &SupportSheet::Close);
}

void SupportSheet::Show(SupportPage page) {
    _page = page;
    GetNode().Set("page", EnumName(page));
    GetNode().Set("failed", false);
    if (page == SupportPage::Sent) {
        // Only a sent message is cleared. A draft survives going back to Home and changing between
        // the forms.
        _message->SetText({});
    }
    // onValueChanged covers only edits, so the button is also set here, for a page opened with an
    // empty field or an old draft.
    _send->SetInteractable(!IsBlank(_message->GetText()));
    _message->SetFocus(page == SupportPage::Contact || page == SupportPage::Idea);
}

void SupportSheet::ShowSendFailure() {
    GetNode().Set("failed", true);
}

void SupportSheet::OnBack() {
    if (_page == SupportPage::Home) {
        Close();
    } else {
        Show(SupportPage::Home);
    }
}

} // namespace plinkary
