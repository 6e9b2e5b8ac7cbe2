#include "platform/device/DeviceServices.h"

#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "platform/backend/ServiceAddress.h"
#include "platform/connectivity/HttpReachabilityVerifier.h"
#include "platform/device/UptimeTimeSource.h"
#include "platform/links/DeviceDynamicLinks.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/purchasing/StandInPurchasingService.h"
#include "platform/push/InboxPushMessaging.h"
#include "platform/support/LocalSupportDesk.h"

namespace plinkary {

DeviceServices& DeviceServices::Get() {
    return ProcessWide<DeviceServices>();
}

DeviceServices::DeviceServices()
    : pushMessaging(std::make_shared<InboxPushMessaging>()),
      dynamicLinks(std::make_shared<DeviceDynamicLinks>(Folders::PersistentData() / "short_links.json")),
      notifications(std::make_shared<DesktopNotificationCenter>(Folders::PersistentData() / "notifications.json")),
      reachability(std::make_shared<HttpReachabilityVerifier>(std::string(ServiceAddress::content) + "reachability.txt",
                                                              "reachable")),
      trustedTime(std::make_shared<UptimeTimeSource>()),
      support(std::make_shared<LocalSupportDesk>(Folders::PersistentData() / "support_tickets.jsonl")),
      purchasing(std::make_shared<StandInPurchasingService>(Folders::PersistentData() / "store_account.json")) {}

} // namespace plinkary
