#pragma once

#include "engine/widgets/TextField.h"
#include "foundation/text/EnumNames.h"
#include "platform/device/SystemSheet.h"

namespace plinkary {

enum class SupportPage { Home, Contact, Idea, Sent };
PV_ENUM(SupportPage, Home, Contact, Idea, Sent)

/// The support service's screens: help articles, and one form for both messages and ideas.
class SupportSheet final : public SystemSheet {
public:
    void Show(SupportPage page);
    /// The form stays, with its text.
    void ShowSendFailure();

    /// Which form, and what the player wrote.
    Signal<SupportPage, const std::string&> onSend;

private:
    void Awake() override;
    void OnBack() override;

    Child<Button> _back{this, "back"};
    Child<Button> _contact{this, "contactUs"};
    Child<Button> _idea{this, "postIdea"};
    Child<TextField> _message{this, "supportMessage"};
    Child<Button> _send{this, "sendMessage"};
    Child<Button> _done{this, "supportDone"};
    SupportPage _page = SupportPage::Home;
};

} // namespace plinkary
