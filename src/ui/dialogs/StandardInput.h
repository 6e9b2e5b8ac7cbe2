#pragma once

#include "foundation/Callback.h"

#include <functional>
#include <string>

namespace plinkary {

class StandardInputDialog;

/// The parameter of `StandardInputDialog`, passed by value. Empty texts keep the template's, or hide their line.
struct StandardInput {
    std::string header;
    std::string label;
    std::string defaultValue;
    std::string placeHolder;
    /// 0 for no limit.
    int characterLimit = 0;
    /// The accept button stays enabled for an empty text, and a refusal bounces the field.
    bool bounceEffect = false;
    std::string textAccept;
    std::string textReject;
    /// Answers why a text is refused, or nothing. It is not asked once the owner of `onAccept` has gone.
    std::function<std::string(const std::string&)> checkToAccept;
    Callback<const std::string&> onAccept;
    /// The reject button only: the back key runs neither callback.
    Callback<> onReject;
};

/// Asks for a name and offers no way to decline. It has no character limit or placeholder.
struct StandardInputAskName : StandardInput {};

} // namespace plinkary
