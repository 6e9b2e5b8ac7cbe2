#pragma once

#include "foundation/Signal.h"
#include "foundation/math/Color.h"
#include "foundation/time/DateTime.h"

#include <string>

namespace plinkary {

enum class NotificationImportance { None, Min, Low, Default, High, Max };

/// A kind of notification, as the system's settings list it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool lights = false;
    bool vibration = false;
};

/// A notification for the system to show at a local time.
struct SystemNotification {
    std::string title;
    std::string text;
    Color color;
    std::string largeIcon;
    DateTime fireTime;
};

/// The operating system's service for the app's own notifications.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    /// Whether the player lets the app show notifications.
    virtual bool AreEnabled() const = 0;
    virtual void ShowSettings() = 0;

    /// Registering a channel again changes nothing.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the notification's id.
    virtual int Send(SystemNotification notification, const std::string& channelId) = 0;
    /// An unknown id is ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Takes away those that are showing and keeps those to come.
    virtual void ClearShowing() = 0;

    /// One has fallen due while the app runs.
    Signal<int> onNotificationReceived;
    Signal<> onEnabledChanged;
};

} // namespace plinkary
