#pragma once

#include "foundation/time/DateTime.h"

#include <string>
#include <vector>

namespace plinkary {

/// The device's side of local notifications.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    virtual void RegisterLocalPush() = 0;
    /// Takes a local time and gives the device's id for the notification.
    virtual int Schedule(const std::string& id, const std::string& title, const std::string& content,
                         DateTime scheduleTime) = 0;
    virtual void CancelNotification(const std::string& id, int androidId) = 0;
    virtual void CancelAllNotification() = 0;
    /// The ids of the notifications delivered, and of those opened through their action.
    virtual std::vector<std::string> QueryForReceivedNotification() = 0;
    virtual std::vector<std::string> QueryForReceivedActionNotification() = 0;
    virtual void ClearReceivedNotification() = 0;
    virtual void ClearReceivedActionNotification() = 0;
    /// Takes the app's notifications out of the shade.
    virtual void ClearShowingPush() = 0;
};

} // namespace plinkary
