/*
 * Holds notifications in two maps by id, those to come and those showing, and moves each from the
 * first to the second once its fire time is reached. Send only queues: ShowDue, run at every frame
 * start, does the showing and tells the listeners. The enabled switch counts when a notification
 * falls due, not when it is sent.
 */
#include "platform/notifications/DesktopNotificationCenter.h"

#include "engine/Engine.h"
#include "engine/widgets/Toggle.h"
#include "foundation/time/DeviceClock.h"
#include "platform/device/SystemSheet.h"

namespace plinkary {
namespace {

constexpr char enabledKey[] = "enabled";

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(std::filesystem::path settingsFile)
    : _settings(std::move(settingsFile)) {
    Engine::Get().onFrameStart.Connect(this, &DesktopNotificationCenter::ShowDue);
}

bool DesktopNotificationCenter::AreEnabled() const {
    // Enabled until a choice is stored.
    return _settings.GetInt(enabledKey, 1) != 0;
}

void DesktopNotificationCenter::SetEnabled(bool enabled) {
    _settings.SetInt(enabledKey, enabled ? 1 : 0);
    onEnabledChanged.Emit();
}

void DesktopNotificationCenter::ShowSettings() {
    const auto& sheet = SystemSheet::Open<SystemSheet>("NotificationSettingsSheet");
    auto& allow = sheet.GetNode().Require("allowNotifications").GetOrAddComponent<Toggle>();
    // Set silently and before the handler is connected, so that opening the sheet does not store a
    // setting.
    allow.SetIsOnWithoutNotify(AreEnabled());
    allow.onValueChanged.Connect(this, &DesktopNotificationCenter::SetEnabled);
}

int DesktopNotificationCenter::Send(SystemNotification notification, const std::string& channelId) {
    if (!_channels.contains(channelId)) {
        throw std::logic_error("The notification channel is not registered: " + channelId);
    }
    // Ids start at 1, and CancelAll does not reset the count.
    _pending.emplace(++_lastId, std::move(notification));
    return _lastId;
}

void DesktopNotificationCenter::Cancel(int id) {
    _pending.erase(id);
    _showing.erase(id);
}

void DesktopNotificationCenter::CancelAll() {
    _pending.clear();
    _showing.clear();
}

void DesktopNotificationCenter::ShowDue() {
    const auto isDue = [](const auto& entry) { return entry.second.fireTime <= DeviceClock::Now(); };
    // A listener may send or cancel, so the search starts afresh each time.
    for (auto due = std::ranges::find_if(_pending, isDue); due != _pending.end();
         due = std::ranges::find_if(_pending, isDue)) {
        // A copy, as the erase would leave references into the map dangling.
        const auto [id, notification] = *due;
        _pending.erase(due);
        // While disabled, a due notification is dropped: enabling later does not bring it back.
        if (AreEnabled()) {
            Log::Info("[Notification] {}: {}", notification.title, notification.text);
            _showing.emplace(id, notification);
            onNotificationReceived.Emit(id);
        }
    }
}

} // namespace plinkary
