/*
 * Schedules reminders when the app goes to the background and withdraws them when it returns. Its
 * record lives in the saved user data: scheduledList and systemScheduledIds describe what the
 * device holds, and the two received lists hold what was delivered or opened until somebody
 * queries them. On resume, delivered entries move from the first group to the second before the
 * rest is cancelled. Nothing works until the global data has loaded, because every step reads that
 * record.
 */
#include "backend/notifications/LocalNotificationManager.h"

#include "backend/device/NativeUtils.h"
#include "backend/notifications/LocalNotificationAndroid.h"
#include "backend/notifications/LocalNotificationConfig.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/localization/ITextSource.h"
#include "core/saves/GameData.h"
#include "foundation/Random.h"
#include "foundation/time/DeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/notifications/INotificationCenter.h"

namespace plinkary {
namespace {

std::int64_t ToFileTimeUtc(DateTime localTime) {
    // Ticks since the start of 1601 in UTC, the Windows file time. Converting to UTC first keeps
    // the stored value independent of the device's time zone.
    return (localTime.ToUniversalTime() - DateTime(1601, 1, 1)).Ticks();
}

auto HasId(std::string_view id) {
    return [id](const auto& entry) { return entry.scheduleId == id; };
}

} // namespace

LocalNotificationManager::LocalNotificationManager(std::shared_ptr<ILocalNotificationService> service)
    : _services(service ? std::move(service) : std::make_shared<LocalNotificationAndroid>()) {}

void LocalNotificationManager::Start() {
    _services->RegisterLocalPush();
    if (_gameData->IsGlobalDataLoaded()) {
        OnGlobalDataLoaded();
        return;
    }
    _gameData->OnGlobalDataLoaded.Connect(this, &LocalNotificationManager::OnGlobalDataLoaded);
    DeviceServices::Get().notifications->onNotificationReceived.Connect(this, [this](int id) {
        _gameEvent->Track(GameEvent::UI::Notification_Open);
        Log::Info("OnNotificationReceivedAndroid {}", id);
    });
}

void LocalNotificationManager::OnGlobalDataLoaded() {
    // Opens the way for pause events and for CanSchedule, both of which need the loaded data.
    _hasInitialized = true;
    _gameEvent->Track(GameEvent::UI::Notification_Open);
    OnResume();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    // A pause before the global data has loaded is ignored, since both branches would read that
    // data.
    if (_hasInitialized) {
        paused ? OnSuspend() : OnResume();
    }
}

void LocalNotificationManager::OnSuspend() {
    const auto config = _database->Get<LocalNotificationConfig>();
    for (const auto& reminder : config->GetNotification(NotificationInvokeType::Appsuspensed)) {
        // CanSchedule refuses an id that is still listed, so the old entry has to go before a new
        // time can be drawn.
        Cancel(reminder->id);
        ScheduleWithData(*reminder);
    }
    // The exchange empties the list before the loop, so each delayed entry gets one attempt. It
    // passes CanSchedule again here, and is dropped if its time has come meanwhile.
    for (const DelayScheduleData& delayed : std::exchange(_delayedScheduleList, {})) {
        ScheduleWithData(delayed.id, delayed.title, delayed.content, delayed.sheduleTime, delayed.action, delayed.meta);
    }
}

void LocalNotificationManager::OnResume() {
    // Opened notifications are moved first. MoveScheduled takes an entry out of scheduledList, so
    // an id reported by both queries ends up only among the opened ones.
    MoveScheduled(_services->QueryForReceivedActionNotification(), UserData().receivedActionList);
    MoveScheduled(_services->QueryForReceivedNotification(), UserData().receivedList);
    ClearDeviceLists();
    Save();
    OnNotifyDataChanged.Emit();
    // Has to come after the moves, which look their entries up in the scheduledList that this
    // clears. It also wipes whatever a listener schedules or delays during the signal above.
    CancelAllNotification();
}

bool LocalNotificationManager::PushEnable() const {
    return NativeUtils::IsNotificationEnabled();
}

bool LocalNotificationManager::HasScheduled(std::string_view id) const {
    // Before the data has loaded, false means only that nothing is known yet. CanSchedule tests
    // _hasInitialized first and so does not rely on it.
    return _gameData->IsGlobalDataLoaded() && std::ranges::any_of(UserData().scheduledList, HasId(id));
}

bool LocalNotificationManager::CanSchedule(std::string_view id, DateTime time) const {
    return _hasInitialized && PushEnable() && !HasScheduled(id) && time > DeviceClock::Now();
}

void LocalNotificationManager::ScheduleWithData(const LocalNotificationData& data, std::optional<DateTime> time) {
    // finishedList holds the reminders already retired. A probability of 0.25 lets a draw of 0.1
    // through and stops one of 0.3, and a probability of 0 never schedules.
    if (!PushEnable() || std::ranges::count(UserData().finishedList, data.id) > 0 ||
        Random::Value() >= data.Probability) {
        return;
    }
    const auto calendar = _database->Get<CalendarConfig>();
    // A time given by the caller replaces the draw but still has to stay clear of the quiet hours.
    // A reminder that falls inside them is dropped, not moved.
    const DateTime fireTime = time ? *time : data.GetScheduledNotificationTime(DeviceClock::Now(), *calendar);
    if (data.WouldDisturb(fireTime, *calendar)) {
        return;
    }
    // A reminder without a title or message text gets an empty string for it.
    const auto localize = [this](const auto& text) { return text ? _localization->GetText(text->id) : ""; };
    ScheduleWithData(data.id, localize(data.DisplayTitle), localize(data.DisplayMessage), fireTime, data.ActionType,
                     data.Meta);
}

void LocalNotificationManager::ScheduleWithData(const std::string& id, const std::string& title,
                                                const std::string& content, DateTime time, NotificationAction action,
                                                NotificationMeta metadata) {
    if (!CanSchedule(id, time)) {
        return;
    }
    // The two lists are kept in step by id: this one holds the device's number, needed to cancel,
    // and the next one what the game wants back after delivery.
    UserData().systemScheduledIds.push_back({id, _services->Schedule(id, title, content, time)});
    UserData().scheduledList.push_back({id, ToFileTimeUtc(time), std::move(metadata), action});
    Save();
}

void LocalNotificationManager::DelayScheduledWithData(const std::string& id, const std::string& title,
                                                      const std::string& content, DateTime time,
                                                      NotificationAction action, NotificationMeta metadata) {
    if (CanSchedule(id, time)) {
        // Ids already waiting here are not checked, so one id may be queued twice. On suspend the
        // first entry whose time is still ahead is scheduled, and HasScheduled then refuses the
        // other.
        _delayedScheduleList.push_back({id, title, content, time, action, std::move(metadata)});
    }
}

void LocalNotificationManager::Cancel(const std::string& id) {
    LocalNotificationUserData& data = UserData();
    // An unknown id changes nothing. For a known one, the device's number is used before its entry
    // is erased. The lists change in memory only, as this method does not save.
    if (const auto entry = std::ranges::find_if(data.systemScheduledIds, HasId(id));
        entry != data.systemScheduledIds.end()) {
        _services->CancelNotification(id, entry->systemScheduleId);
        data.systemScheduledIds.erase(entry);
        std::erase_if(data.scheduledList, HasId(id));
    }
}

void LocalNotificationManager::CancelAllNotification() {
    LocalNotificationUserData& data = UserData();
    _services->CancelAllNotification();
    // These cancels need the stored numbers, so they run before the lists are cleared.
    for (const SystemScheduleData& entry : data.systemScheduledIds) {
        _services->CancelNotification(entry.scheduleId, entry.systemScheduleId);
    }
    ClearDeviceLists();
    data.scheduledList.clear();
    data.systemScheduledIds.clear();
    _delayedScheduleList.clear();
    Save();
}

void LocalNotificationManager::MoveScheduled(const std::vector<std::string>& ids,
                                             std::vector<ScheduleNotifyData>& destination) {
    LocalNotificationUserData& data = UserData();
    for (const std::string& id : ids) {
        // An id without a scheduled entry is skipped, because its action, metadata and date would
        // be unknown. The entry is moved out before the erase, which would destroy it.
        if (const auto entry = std::ranges::find_if(data.scheduledList, HasId(id)); entry != data.scheduledList.end()) {
            destination.push_back(std::move(*entry));
            data.scheduledList.erase(entry);
            std::erase_if(data.systemScheduledIds, HasId(id));
        }
    }
}

void LocalNotificationManager::ClearDeviceLists() {
    _services->ClearReceivedNotification();
    _services->ClearReceivedActionNotification();
    _services->ClearShowingPush();
}

void LocalNotificationManager::QueryForActionNotificationAction(const Callback<const ScheduleNotifyData&>& callback) {
    // The list is emptied first, so each entry is handed over once and the callback may change the
    // user data without disturbing the loop.
    for (const ScheduleNotifyData& entry : std::exchange(UserData().receivedActionList, {})) {
        Retire(entry.scheduleId);
        callback(entry);
        // The same notification may also be in receivedList, and removing it keeps
        // QueryForNotificationAction from reporting it again. The date is compared too, so an
        // earlier delivery of the same reminder stays.
        std::erase_if(UserData().receivedList, [&](const ScheduleNotifyData& received) {
            return received.scheduleId == entry.scheduleId && received.fireDate == entry.fireDate;
        });
    }
    Save();
}

void LocalNotificationManager::QueryForNotificationAction(const Callback<const ScheduleNotifyData&>& callback) {
    // Detached for the same reason as in the query above. Run that one first, or an entry in both
    // lists is reported twice.
    for (const ScheduleNotifyData& entry : std::exchange(UserData().receivedList, {})) {
        Retire(entry.scheduleId);
        callback(entry);
    }
    Save();
}

void LocalNotificationManager::Retire(const std::string& id) {
    if (const auto reminder = GetNotificationData(id); reminder && !reminder->Repeatable) {
        // The local pointer keeps the reminder alive through the erase. The saved finishedList is
        // what stops ScheduleWithData from using the id again when the table is loaded anew.
        std::erase(_database->Get<LocalNotificationConfig>()->Configs, reminder);
        UserData().finishedList.push_back(id);
        Save();
    }
}

std::string LocalNotificationManager::GetCalendarTimeById(std::string_view calendarId) const {
    return _database->Get<CalendarConfig>()->GetCalendarTimeById(calendarId);
}

std::shared_ptr<LocalNotificationData> LocalNotificationManager::GetNotificationData(std::string_view id) const {
    return _database->Get<LocalNotificationConfig>()->GetNotification(id);
}

LocalNotificationUserData& LocalNotificationManager::UserData() const {
    // Dereferenced without a test, so callers must make sure that the global data has loaded. The
    // reference is to the stored data itself, and changes last only once Save has run.
    return *_gameData->GetGlobalData<LocalNotificationUserData>();
}

void LocalNotificationManager::Save() const {
    _gameData->SaveGlobalData(true);
}

} // namespace plinkary
