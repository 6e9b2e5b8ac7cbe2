#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/text/EnumNames.h"

#include <map>
#include <string>
#include <vector>

namespace plinkary {

enum class NotificationAction { None, OpenMatchWithBot };
PV_ENUM(NotificationAction, None, OpenMatchWithBot)

using NotificationMeta = std::map<std::string, std::string>;

/// A notification that was handed to the device.
struct ScheduleNotifyData {
    PV_RECORD(ScheduleNotifyData, (), scheduleId, fireDate, metadata, actionType)

    /// A reminder's id, or a caller's, such as a match id.
    std::string scheduleId;
    /// In ticks since 1601-01-01 UTC.
    std::int64_t fireDate = 0;
    NotificationMeta metadata;
    NotificationAction actionType = NotificationAction::None;
};

/// The device's own id for a scheduled notification.
struct SystemScheduleData {
    PV_RECORD(SystemScheduleData, (), scheduleId, systemScheduleId)

    std::string scheduleId;
    int systemScheduleId = 0;
};

/// What this install has scheduled, and what came of it.
struct LocalNotificationUserData final : IGlobalData {
    PV_RECORD(LocalNotificationUserData, (IGlobalData), scheduledList, systemScheduledIds, finishedList, receivedList,
              receivedActionList)

    std::vector<ScheduleNotifyData> scheduledList;
    std::vector<SystemScheduleData> systemScheduledIds;
    /// The reminders that are retired for good.
    std::vector<std::string> finishedList;
    /// Delivered, and opened through their action.
    std::vector<ScheduleNotifyData> receivedList;
    std::vector<ScheduleNotifyData> receivedActionList;
};

} // namespace plinkary
