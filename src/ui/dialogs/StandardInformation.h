#pragma once

#include "foundation/time/Seconds.h"

#include <string>

namespace plinkary {

class StandardInformationDialog;

/// The parameter of `StandardInformationDialog`, passed by value. `WaitingDialog` takes one too, for its message.
struct StandardInformation {
    std::string title;
    std::string message;
    /// Shows a symbol beside the message.
    bool displayIcon = false;
    /// Shows the OK button.
    bool displayButton = false;
    /// Without a button the dialog closes after this time; with 0 or less it stays until it is hidden.
    Seconds timeAppear{};
    /// A symbol beside the title: "fb" for messages about the social network.
    std::string iconHeaderName;
    /// The message holds tags, and whatever was placed into it has been escaped.
    bool markup = false;

    /// The usual kind: a title, a message and the OK button.
    static StandardInformation MakeOk(std::string title, std::string message) {
        return {.title = std::move(title), .message = std::move(message), .displayButton = true};
    }
};

} // namespace plinkary
