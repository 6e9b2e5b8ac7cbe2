#pragma once

#include "foundation/Callback.h"
#include "foundation/time/Seconds.h"

#include <string>

namespace plinkary {

class Notification;
class NotificationDuplicateAnswer;
class NotificationMultiplayer;
class NotificationReward;
class NotificationWithAvatar;

enum class NotificationType { Default, Multiplayer, Reward, WithAvatar };

/// One toast. Its texts are shown as they are, never as markup.
struct NotificationData {
    /// The name of the toast's class; `InGameNotificationSystem::Show` fills it in.
    std::string notificationType;
    std::string message;
    std::string title;
    /// A picture's id.
    std::string icon;
    /// Runs for the first tap only, which does not close the toast.
    Callback<> onTap;
    Seconds timeToLive = 3s;
    /// Keeps the template's icon instead of `icon`.
    bool useDefaultIcon = false;
    std::string avatarUrl;
};

} // namespace plinkary
