#pragma once

#include "engine/Object.h"
#include "engine/storage/Preferences.h"
#include "platform/notifications/INotificationCenter.h"

#include <map>
#include <set>

namespace plinkary {

/// Stands in for the phone's notification service. The log is its shade, and a sheet with one switch its settings.
class DesktopNotificationCenter final : public Object, public INotificationCenter {
public:
    explicit DesktopNotificationCenter(std::filesystem::path settingsFile);

    bool AreEnabled() const override;
    void SetEnabled(bool enabled);
    void ShowSettings() override;

    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    int Send(SystemNotification notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void ClearShowing() override { _showing.clear(); }

    const std::map<int, SystemNotification>& Pending() const { return _pending; }
    const std::map<int, SystemNotification>& Showing() const { return _showing; }

private:
    void ShowDue();

    /// Apart from the preferences, as a logout does not change the phone's settings.
    KeyValueStore _settings;
    std::set<std::string> _channels;
    std::map<int, SystemNotification> _pending;
    std::map<int, SystemNotification> _showing;
    int _lastId = 0;
};

} // namespace plinkary
