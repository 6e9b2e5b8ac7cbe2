#pragma once

#include "backend/notifications/ILocalNotificationService.h"

namespace plinkary {

/// Sends through the system's notification centre, which does not tell what was delivered or opened.
class LocalNotificationAndroid final : public ILocalNotificationService {
public:
    void RegisterLocalPush() override {}
    int Schedule(const std::string& id, const std::string& title, const std::string& content,
                 DateTime scheduleTime) override;
    void CancelNotification(const std::string& id, int androidId) override;
    void CancelAllNotification() override;
    std::vector<std::string> QueryForReceivedNotification() override { return {}; }
    std::vector<std::string> QueryForReceivedActionNotification() override { return {}; }
    void ClearReceivedNotification() override;
    void ClearReceivedActionNotification() override {}
    void ClearShowingPush() override;
};

} // namespace plinkary
