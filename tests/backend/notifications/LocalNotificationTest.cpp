/*
 * Checks when reminders fall due and when they would disturb the player, then which notifications
 * the game leaves with the system. The first two tests call one reminder directly, with a fixed
 * date and a small calendar, and need no running game. The others boot the game and suspend,
 * resume or relaunch it, because reminders are handed over on suspend and withdrawn on resume.
 * They read the result from the notification center itself rather than from the manager's records.
 */
#include "backend/device/NativeUtils.h"
#include "backend/notifications/LocalNotificationConfig.h"
#include "backend/notifications/LocalNotificationManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "engine/Engine.h"
#include "foundation/time/DeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Each text is its own id.
CalendarConfig CalendarOf(std::initializer_list<const char*> texts) {
    CalendarConfig config;
    for (const char* text : texts) {
        const auto& entry = config.calendar.emplace_back(std::make_shared<CalendarData>());
        // One text serves both as the key that a reminder looks up and as the date to be parsed,
        // so a test names its calendar entry by its content.
        entry->id = entry->dateTime = text;
    }
    return config;
}

TEST(Reminder, FallsDueByItsClockType) {
    using enum NotificationClockType;
    // All cases start from 10 March 09:15:00.5 plus two days. ExactTime takes just the time of day
    // from the text, so the date in December is ignored, and a text that can't be parsed gives
    // midnight. Increasing adds the text as a duration: 12 March 09:15:00.5 plus 20:30 is 13 March
    // 05:45:00.5. CurrentTime ignores the text and drops the half second.
    const std::tuple<NotificationClockType, const char*, const char*> cases[] = {
        {ExactTime, "24/12/2026 20:30:00", "12 20:30:00.0"},
        {ExactTime, "teatime", "12 00:00:00.0"},
        {Increasing, "20:30", "13 05:45:00.5"},
        {CurrentTime, "20:30", "12 09:15:00.0"},
    };
    for (const auto& [clockType, text, expected] : cases) {
        LocalNotificationData reminder;
        // Equal bounds leave two days as the sole possible delay, which makes the due date
        // predictable.
        reminder.MinimumScheduleTimeInDay = reminder.MaximumScheduleTimeInDay = 2;
        reminder.ClockType = clockType;
        reminder.CalendarId = text;
        const DateTime due =
            reminder.GetScheduledNotificationTime(DateTime(2027, 3, 10, 9, 15) + 0.5s, CalendarOf({text}));
        EXPECT_EQ(due.ToString("dd HH:mm:ss.f"), expected) << text;
    }
}

TEST(Reminder, TheQuietWindowLeavesOutItsEndsAndMaySpanMidnight) {
    // From 22:00 to 08:00 the hours 23 and 7 lie inside, while 8, being an end, does not. Equal
    // ends mean a window around the whole day rather than an empty one, so 13 is inside 12:00 to
    // 12:00.
    const std::tuple<const char*, const char*, int, bool> cases[] = {
        {"22:00", "08:00", 23, true},  {"22:00", "08:00", 7, true},  {"22:00", "08:00", 8, false},
        {"22:00", "08:00", 21, false}, {"12:00", "14:00", 13, true}, {"12:00", "14:00", 12, false},
        {"12:00", "14:00", 15, false}, {"12:00", "12:00", 13, true},
    };
    for (const auto& [start, end, hour, disturbs] : cases) {
        LocalNotificationData reminder;
        reminder.EnableDoNotDisturbMode = true;
        reminder.DoNotDisturbMinRangeCalendarId = start;
        reminder.DoNotDisturbMaxRangeCalendarId = end;
        EXPECT_EQ(reminder.WouldDisturb(DateTime(2027, 3, 10, hour), CalendarOf({start, end})), disturbs)
            << start << " to " << end << " at " << hour;
    }
}

class LocalNotificationTest : public GameTest {
protected:
    LocalNotificationManager& Manager() { return Service<LocalNotificationManager>(); }

    // Works with the desktop center alone: the cast to a reference throws if another kind is
    // installed.
    static std::vector<std::string> PendingTitles() {
        std::vector<std::string> titles;
        for (const auto& [id, notification] :
             dynamic_cast<DesktopNotificationCenter&>(*DeviceServices::Get().notifications).Pending()) {
            titles.push_back(notification.title);
        }
        return titles;
    }
};

TEST_F(LocalNotificationTest, EachStayInTheBackgroundHasItsOwnNotifications) {
    Boot();
    // With a probability of zero this reminder stays out, so the list expected after the suspend
    // is fixed.
    Manager().GetNotificationData("few_days")->Probability = 0;
    const DateTime soon = DeviceClock::Now() + 1h;
    Manager().ScheduleWithData("match", "Your turn", "", soon);
    Manager().ScheduleWithData("match", "A repeat", "", soon);
    Manager().ScheduleWithData("past", "Too late", "", soon - 2h);
    Manager().DelayScheduledWithData("later", "Queued", "", soon);
    // The repeat shares the id of a pending notification and is ignored, the one dated an hour ago
    // is dropped, and the delayed one is held back until the game is suspended.
    EXPECT_THAT(PendingTitles(), ElementsAre("Your turn"));

    Engine::Get().Suspend();
    EXPECT_THAT(PendingTitles(), ElementsAre("Your turn", "Your daily bonus is waiting", "We miss you", "Queued"));
    Engine::Get().Resume();
    EXPECT_THAT(PendingTitles(), IsEmpty());
    // Resuming frees the id as well, so the next stay in the background can use it again.
    EXPECT_FALSE(Manager().HasScheduled("match"));
}

TEST_F(LocalNotificationTest, SwitchingThemOffInTheSystemsSettingsLasts) {
    Boot();
    NativeUtils::ShowNotificationSettings();
    Tap("Allow notifications");
    Wait(0.5s);
    Shot("notification-settings");
    PressBack();
    ExpectNoText("Allow notifications");

    Relaunch();
    Boot();
    Engine::Get().Suspend();
    // Suspending would normally hand over reminders, so an empty list shows that the choice
    // outlived the relaunch.
    EXPECT_THAT(PendingTitles(), IsEmpty());
}

TEST_F(LocalNotificationTest, AOneOffReminderThatWasOpenedIsRetiredForGood) {
    Boot();
    Manager().GetNotificationData("week")->Repeatable = false;
    const auto saved = Service<GameData>().GetGlobalData<LocalNotificationUserData>();
    saved->receivedActionList = {{.scheduleId = "week"}, {.scheduleId = "next_day"}};
    std::vector<std::string> opened;
    // The second query finds nothing more: opened entries are handed out once, though both queries
    // add to the same list.
    for (int query = 0; query < 2; ++query) {
        Manager().QueryForActionNotificationAction(
            {&Manager(), [&](const ScheduleNotifyData& entry) { opened.push_back(entry.scheduleId); }});
    }
    EXPECT_THAT(opened, ElementsAre("week", "next_day"));

    Relaunch();
    Boot();
    Engine::Get().Suspend();
    // Shows that this suspend did schedule reminders, so the absence of the other one isn't due to
    // an empty list.
    EXPECT_THAT(PendingTitles(), Contains("Your daily bonus is waiting"));
    EXPECT_FALSE(Manager().HasScheduled("week"));
}

} // namespace
} // namespace plinkary
