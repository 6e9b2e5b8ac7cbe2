#pragma once

#include "core/player/Profile.h"
#include "foundation/Callback.h"

#include <optional>
#include <string>

namespace plinkary {

class ConfirmDeleteAccountDialog;
class StandardConfirmDialog;

/// The parameter of `StandardConfirmDialog`, passed by value. Either button closes the dialog; the back key closes it
/// without running a callback.
struct StandardConfirm {
    std::string header;
    std::string message;
    /// Anything but empty shows the icon area beside the message.
    std::string iconName;
    /// Whose avatar the icon area shows.
    std::optional<Profile> profile;
    bool disableBackKey = false;
    /// Empty keeps the template's caption.
    std::string textAccept;
    std::string textReject;
    Callback<> onAccept;
    Callback<> onReject;
    /// The message holds tags, and whatever was placed into it has been escaped.
    bool markup = false;

    static StandardConfirm MakeYesNo(std::string header, std::string message, Callback<> onYes, Callback<> onNo = {});

    /// The action runs after those added before it.
    StandardConfirm& AddAccept(Callback<> action);
    StandardConfirm& AddReject(Callback<> action);
    StandardConfirm& SetTextAccept(std::string text);
    StandardConfirm& SetTextReject(std::string text);
};

/// Has `StandardConfirmDialog` ask whether to befriend a player, whose picture opens their profile.
struct RequestFriend {
    Profile profile;
    Callback<> onAccept;
    Callback<> onReject;
    Callback<> onOpenProfile;

    StandardConfirm ToConfirm() const;
};

} // namespace plinkary
