/*
 * Holds toasts in a queue and shows the front one when the way is free. Adding only appends;
 * Update starts a toast, and its hide event leads to OnToastHidden, which drops the entry and lets
 * the next one through.
 */
#include "ui/toasts/InGameNotificationSystem.h"

#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

class CoreGameUI;

void InGameNotificationSystem::Show(NotificationType kind, NotificationData data) {
    // Replaces any type that the caller has put into the data.
    data.notificationType = GetNotificationType(kind);
    AddNotificationData(std::move(data));
}

void InGameNotificationSystem::AddNotificationData(NotificationData data) {
    // The type must be set by now, as it names the UI that Update shows.
    _queues.push_back(std::move(data));
}

void InGameNotificationSystem::AddNotificationData(const std::vector<NotificationData>& list) {
    _queues.insert(_queues.end(), list.begin(), list.end());
}

std::string_view InGameNotificationSystem::GetNotificationType(NotificationType kind) {
    switch (kind) {
    case NotificationType::Multiplayer:
        return TypeName<NotificationMultiplayer>();
    case NotificationType::Reward:
        return TypeName<NotificationReward>();
    case NotificationType::WithAvatar:
        return TypeName<NotificationWithAvatar>();
    default:
        return TypeName<Notification>();
    }
}

bool InGameNotificationSystem::InInGameScreen() const {
    return std::ranges::any_of(_uiManager->PresentList(),
                               [](const BaseUI* ui) { return ui->Builder()->IsType<CoreGameUI>(); });
}

void InGameNotificationSystem::Update() {
    // With A and B queued, one Update shows A. B waits until A's hide event has removed A from the
    // front, and a later Update shows it.
    if (_queues.empty() || !_readyForNextNotification || _isShowing) {
        return;
    }
    _isShowing = true;
    _uiManager->Show(_queues.front().notificationType, _queues.front())
        ->AddEventOnHide({this, &InGameNotificationSystem::OnToastHidden});
}

void InGameNotificationSystem::OnToastHidden() {
    // The test is needed because pop_front on an empty deque is undefined.
    if (!_queues.empty()) {
        _queues.pop_front();
    }
    _isShowing = false;
    _readyForNextNotification = true;
}

} // namespace plinkary
