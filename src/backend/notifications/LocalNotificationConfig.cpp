/*
 * Works out when a reminder should fire and whether that moment falls in its quiet hours. Both
 * answers rest on GetTimeOfDay, which turns a named calendar entry into a time of day.
 */
#include "backend/notifications/LocalNotificationConfig.h"

#include "foundation/Random.h"
#include "foundation/text/Strings.h"

namespace plinkary {

std::string CalendarConfig::GetCalendarTimeById(std::string_view calendarId) const {
    const auto entry = FindById(calendar, calendarId);
    return entry ? entry->dateTime : "";
}

TimeSpan CalendarConfig::GetTimeOfDay(std::string_view calendarId) const {
    const std::string text = Trim(GetCalendarTimeById(calendarId));
    // A date in the text is parsed but dropped: "24/12/2026 20:30:00" and "20:30" both give 20:30.
    for (const std::string_view pattern : {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "H:mm:ss", "H:mm"}) {
        if (const auto time = DateTime::TryParseExact(text, pattern)) {
            return time->TimeOfDay();
        }
    }
    return {};
}

DateTime LocalNotificationData::GetScheduledNotificationTime(DateTime now, const CalendarConfig& calendar) const {
    // Range leaves out its upper bound, hence the added one: a minimum of 1 and a maximum of 3
    // draw 1, 2 or 3 days.
    const DateTime day = now.AddDays(Random::Range(MinimumScheduleTimeInDay, MaximumScheduleTimeInDay + 1));
    // With now at 10:15, one day drawn and a calendar time of 20:30, ExactTime gives 20:30
    // tomorrow. Increasing adds the 20:30 to tomorrow's 10:15 and so lands at 06:45 the day after.
    // The default keeps 10:15 tomorrow, without fractions of a second.
    switch (ClockType) {
    case NotificationClockType::ExactTime:
        return day.Date() + calendar.GetTimeOfDay(CalendarId);
    case NotificationClockType::Increasing:
        return day + calendar.GetTimeOfDay(CalendarId);
    default:
        return day.Date() + std::chrono::seconds(day.TimeOfDay().WholeSeconds());
    }
}

bool LocalNotificationData::WouldDisturb(DateTime time, const CalendarConfig& calendar) const {
    if (!EnableDoNotDisturbMode) {
        return false;
    }
    const TimeSpan start = calendar.GetTimeOfDay(DoNotDisturbMinRangeCalendarId);
    const TimeSpan end = calendar.GetTimeOfDay(DoNotDisturbMaxRangeCalendarId);
    const bool afterStart = time.TimeOfDay() > start;
    const bool beforeEnd = time.TimeOfDay() < end;
    // From 22:00 to 08:00, 23:00 passes the first test and 07:00 the second, so either is enough.
    // Equal ends also count as spanning midnight and block the whole day except that very instant.
    const bool spansMidnight = end <= start;
    return spansMidnight ? afterStart || beforeEnd : afterStart && beforeEnd;
}

std::vector<std::shared_ptr<LocalNotificationData>>
LocalNotificationConfig::GetNotification(NotificationInvokeType invokeType) const {
    // Filters a copy of the list, so the table itself keeps all its entries.
    auto found = Configs;
    std::erase_if(found, [&](const auto& entry) { return !entry || entry->InvokeType != invokeType; });
    return found;
}

} // namespace plinkary
