/*
 * Maps the push operations onto single client calls, each given `Reply()` so that its outcome
 * comes back through the scheduler.
 */
#include "backend/requests/PushRequests.h"

#include "engine/device/Device.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {

PushPlatform DevicePushPlatform() {
    // A platform other than `IPhone` is answered with `GooglePlayAndroid`;
    // `BrainCloudSystem::RegisterPushService` depends on this choice too.
    return Device::Get().platform == Platform::IPhone ? PushPlatform::iOS : PushPlatform::GooglePlayAndroid;
}

void RegisterPushNotificationDeviceToken::Request(IBackendClient& client) {
    client.RegisterPushToken(DevicePushPlatform(), _token, Reply());
}

void DeregisterAllPushNotificationDeviceTokens::Request(IBackendClient& client) {
    client.DeregisterAllPushTokens(Reply());
}

void SendNormalizedPushNotification::Request(IBackendClient& client) {
    client.SendNormalizedPush(_profileId, JsonExtensions::ToJson(_alertContent), JsonExtensions::ToJson(_customData),
                              Reply());
}

} // namespace plinkary
