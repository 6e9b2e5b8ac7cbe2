/*
 * Builds the parameter of the confirm dialog, either from plain texts and callbacks or from a
 * friend request. The setters change the object in place and return it, so calls can be chained.
 * Added actions are folded into a single callback for each button, which is all the dialog has to
 * run.
 */
#include "ui/dialogs/StandardConfirm.h"

#include "engine/widgets/Markup.h"

namespace plinkary {

namespace {

// Holds both callbacks by value, so the result does not depend on the variables they came from.
// Adding B and then C to A nests as (A, B), C and runs in the order A, B, C.
Callback<> InTurn(Callback<> first, Callback<> second) {
    return Callback<>::Unowned([first = std::move(first), second = std::move(second)] {
        first();
        second();
    });
}

} // namespace

StandardConfirm StandardConfirm::MakeYesNo(std::string header, std::string message, Callback<> onYes, Callback<> onNo) {
    return {.header = std::move(header),
            .message = std::move(message),
            .textAccept = "Yes",
            .textReject = "No",
            .onAccept = std::move(onYes),
            .onReject = std::move(onNo)};
}

StandardConfirm& StandardConfirm::AddAccept(Callback<> action) {
    // The current callback is copied into the pair before the pair replaces it.
    onAccept = InTurn(onAccept, std::move(action));
    return *this;
}

StandardConfirm& StandardConfirm::AddReject(Callback<> action) {
    onReject = InTurn(onReject, std::move(action));
    return *this;
}

StandardConfirm& StandardConfirm::SetTextAccept(std::string text) {
    textAccept = std::move(text);
    return *this;
}

StandardConfirm& StandardConfirm::SetTextReject(std::string text) {
    textReject = std::move(text);
    return *this;
}

StandardConfirm RequestFriend::ToConfirm() const {
    // The markup flag makes the message's tags count, so the name is escaped: a "<b>" typed into a
    // name must show as text and not as formatting. The captions stay empty, which keeps those of
    // the template, and onOpenProfile is left for the dialog to take from the request.
    return {.header = "Friend Request",
            .message = fmt::format("<b>{0}</b> would like to connect", Markup::Escape(profile.GetDisplayName(30))),
            .iconName = "avatar",
            .profile = profile,
            .onAccept = onAccept,
            .onReject = onReject,
            .markup = true};
}

} // namespace plinkary
