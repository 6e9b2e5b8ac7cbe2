#pragma once

#include "backend/notifications/LocalNotificationUserData.h"
#include "core/config/BaseDataTable.h"
#include "core/localization/LocalizationData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

enum class NotificationClockType { ExactTime, Increasing, CurrentTime };
PV_ENUM(NotificationClockType, ExactTime, Increasing, CurrentTime)

enum class NotificationInvokeType { Appsuspensed, DailyReward_Receive, DailyReward_Forget_Receive };
PV_ENUM(NotificationInvokeType, Appsuspensed, DailyReward_Receive, DailyReward_Forget_Receive)

/// A named time of day.
struct CalendarData final : BaseRecord {
    PV_RECORD(CalendarData, (BaseRecord), dateTime)

    /// "24/12/2026 20:30:00"; the date and the seconds may be left out.
    std::string dateTime;
};

/// The times of day that reminders refer to.
struct CalendarConfig final : BaseDataTable {
    PV_RECORD(CalendarConfig, (BaseDataTable), calendar)

    /// Empty for an unknown id.
    std::string GetCalendarTimeById(std::string_view calendarId) const;
    /// Midnight for an unknown id or an unreadable text.
    TimeSpan GetTimeOfDay(std::string_view calendarId) const;

    std::vector<std::shared_ptr<CalendarData>> calendar;
};

/// One reminder for an absent player.
struct LocalNotificationData final : BaseRecord {
    PV_RECORD(LocalNotificationData, (BaseRecord), MinimumScheduleTimeInDay, MaximumScheduleTimeInDay, Probability,
              ClockType, CalendarId, DisplayTitle, DisplayMessage, Repeatable, ActionType, InvokeType,
              EnableDoNotDisturbMode, DoNotDisturbMinRangeCalendarId, DoNotDisturbMaxRangeCalendarId, Meta)

    /// Draws the number of days ahead.
    DateTime GetScheduledNotificationTime(DateTime now, const CalendarConfig& calendar) const;
    /// Whether the time lies strictly inside the do-not-disturb window.
    bool WouldDisturb(DateTime time, const CalendarConfig& calendar) const;

    /// Both ends are included.
    int MinimumScheduleTimeInDay = 0;
    int MaximumScheduleTimeInDay = 0;
    float Probability = 0;
    NotificationClockType ClockType = NotificationClockType::ExactTime;
    std::string CalendarId;
    std::shared_ptr<TextLocalizationData> DisplayTitle;
    std::shared_ptr<TextLocalizationData> DisplayMessage;
    /// When false, the reminder is retired once the player has acted on it.
    bool Repeatable = false;
    NotificationAction ActionType = NotificationAction::None;
    NotificationInvokeType InvokeType = NotificationInvokeType::Appsuspensed;
    bool EnableDoNotDisturbMode = false;
    std::string DoNotDisturbMinRangeCalendarId;
    std::string DoNotDisturbMaxRangeCalendarId;
    NotificationMeta Meta;
};

/// The reminders.
struct LocalNotificationConfig final : BaseDataTable {
    PV_RECORD(LocalNotificationConfig, (BaseDataTable), Configs)

    std::vector<std::shared_ptr<LocalNotificationData>> GetNotification(NotificationInvokeType invokeType) const;
    std::shared_ptr<LocalNotificationData> GetNotification(std::string_view notificationId) const {
        return FindById(Configs, notificationId);
    }

    std::vector<std::shared_ptr<LocalNotificationData>> Configs;
};

} // namespace plinkary
