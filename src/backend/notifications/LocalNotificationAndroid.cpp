/*
 * Passes scheduling and clearing on to the platform's notification centre and keeps no state of
 * its own. The number that Schedule returns is the handle for a later cancel, so the caller has to
 * store it.
 */
#include "backend/notifications/LocalNotificationAndroid.h"

#include "foundation/time/DeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/notifications/INotificationCenter.h"

namespace plinkary {
namespace {

constexpr char channel[] = "default";

INotificationCenter& Center() {
    return *DeviceServices::Get().notifications;
}

} // namespace

int LocalNotificationAndroid::Schedule(const std::string&, const std::string& title, const std::string& content,
                                       DateTime scheduleTime) {
    const DateTime now = DeviceClock::Now();
    // Only the whole seconds of the wait are kept: 90.7 seconds ahead becomes 90.
    const std::chrono::seconds delay((scheduleTime - now).WholeSeconds());
    // The channel is registered ahead of every send, because newer Android does not show a
    // notification whose channel does not exist.
    Center().RegisterChannel(
        {.id = channel, .name = channel, .description = channel, .lights = true, .vibration = true});
    return Center().Send(
        {.title = title, .text = content, .color = {1, 1, 1, 1}, .largeIcon = "app_icon", .fireTime = now + delay},
        channel);
}

void LocalNotificationAndroid::CancelNotification(const std::string&, int androidId) {
    Center().Cancel(androidId);
}

void LocalNotificationAndroid::CancelAllNotification() {
    Center().CancelAll();
}

void LocalNotificationAndroid::ClearReceivedNotification() {
    Log::Info("Clear Notified");
}

void LocalNotificationAndroid::ClearShowingPush() {
    Center().ClearShowing();
}

} // namespace plinkary
