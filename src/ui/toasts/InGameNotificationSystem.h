#pragma once

#include "engine/scene/Component.h"
#include "ui/toasts/NotificationData.h"

#include <deque>

namespace plinkary {

class UIManager;

/// Queues toasts and shows them strictly one at a time.
class InGameNotificationSystem final : public Component {
public:
    void Show(NotificationType kind, NotificationData data);
    template <class T>
    void Show(NotificationData data) {
        data.notificationType = TypeName<T>();
        AddNotificationData(std::move(data));
    }
    void ShowDefault(NotificationData data) { Show(NotificationType::Default, std::move(data)); }

    void AddNotificationData(NotificationData data);
    void AddNotificationData(const std::vector<NotificationData>& list);

    static std::string_view GetNotificationType(NotificationType kind);

    /// False holds the queue until it is set again, or the toast on screen has gone.
    void SetReadyForNotification(bool ready) { _readyForNextNotification = ready; }
    /// Whether a round is on the screen.
    bool InInGameScreen() const;

private:
    void Update() override;
    void OnToastHidden();

    Inject<UIManager> _uiManager{this};
    std::deque<NotificationData> _queues;
    bool _readyForNextNotification = true;
    bool _isShowing = false;
};

} // namespace plinkary
