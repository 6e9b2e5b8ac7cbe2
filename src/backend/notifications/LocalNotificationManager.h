#pragma once

#include "backend/notifications/ILocalNotificationService.h"
#include "backend/notifications/LocalNotificationUserData.h"
#include "engine/scene/Component.h"
#include "foundation/Signal.h"

#include <optional>

namespace plinkary {

class GameData;
class GameEventManager;
class ITextSource;
class PVGameDatabase;
struct LocalNotificationData;

/// Schedules reminders when the app goes to the background, and cancels everything when it comes back.
/// Times are the device's local ones. A notification that cannot be scheduled is skipped silently.
class LocalNotificationManager final : public Component {
public:
    /// Without a service, the device's own is used.
    explicit LocalNotificationManager(std::shared_ptr<ILocalNotificationService> service = nullptr);

    ILocalNotificationService& NotificationService() const { return *_services; }
    bool PushEnable() const;

    /// Schedules a caller's notification, unless one of that id is scheduled already.
    void ScheduleWithData(const std::string& id, const std::string& title, const std::string& content, DateTime time,
                          NotificationAction action = NotificationAction::None, NotificationMeta metadata = {});
    /// The same at the next trip to the background.
    void DelayScheduledWithData(const std::string& id, const std::string& title, const std::string& content,
                                DateTime time, NotificationAction action = NotificationAction::None,
                                NotificationMeta metadata = {});
    /// Schedules a configured reminder, subject to its chance and its quiet window.
    void ScheduleWithData(const LocalNotificationData& data, std::optional<DateTime> time = std::nullopt);

    bool HasScheduled(std::string_view id) const;
    void CancelAllNotification();

    /// These hand over, once, the notifications that were opened through their action, and those delivered.
    void QueryForActionNotificationAction(const Callback<const ScheduleNotifyData&>& callback);
    void QueryForNotificationAction(const Callback<const ScheduleNotifyData&>& callback);

    std::string GetCalendarTimeById(std::string_view calendarId) const;
    std::shared_ptr<LocalNotificationData> GetNotificationData(std::string_view id) const;

    Signal<> OnNotifyDataChanged;

private:
    struct DelayScheduleData {
        std::string id;
        std::string title;
        std::string content;
        DateTime sheduleTime;
        NotificationAction action;
        NotificationMeta meta;
    };

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnGlobalDataLoaded();
    void OnSuspend();
    void OnResume();
    bool CanSchedule(std::string_view id, DateTime time) const;
    void Cancel(const std::string& id);
    void MoveScheduled(const std::vector<std::string>& ids, std::vector<ScheduleNotifyData>& destination);
    void ClearDeviceLists();
    void Retire(const std::string& id);
    LocalNotificationUserData& UserData() const;
    void Save() const;

    Inject<GameData> _gameData{this};
    Inject<ITextSource> _localization{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _gameEvent{this};
    std::shared_ptr<ILocalNotificationService> _services;
    std::vector<DelayScheduleData> _delayedScheduleList;
    bool _hasInitialized = false;
};

} // namespace plinkary
