/*
 * Declares the push operations as requests that a batch can carry: they keep their arguments as
 * members, and the scheduler later issues them through the base class. `DevicePushPlatform` picks
 * the service that a token is registered with.
 */
#pragma once

#include "backend/scheduler/BrainCloudRequest.h"
#include "foundation/json/Record.h"

namespace plinkary {

enum class PushPlatform;

/// The push service that reaches this device.
PushPlatform DevicePushPlatform();

class RegisterPushNotificationDeviceToken final : public BrainCloudRequest {
public:
    explicit RegisterPushNotificationDeviceToken(std::string token) : _token(std::move(token)) {}

private:
    void Request(IBackendClient& client) override;

    // Stays in the request after it is issued, since `BrainCloudSystem::Reissue` can run `Request`
    // again with the same token.
    std::string _token;
};

class DeregisterAllPushNotificationDeviceTokens final : public BrainCloudRequest {
    void Request(IBackendClient& client) override;
};

/// Sends a push message to every device of a player.
class SendNormalizedPushNotification final : public BrainCloudRequest {
public:
    /// What the device shows.
    struct AlertContent {
        PV_RECORD(AlertContent, (), body, title)

        std::string body;
        std::string title;
    };

    /// What the game receives.
    struct CustomData {
        PV_RECORD(CustomData, (), system, matchId, title, body, multiplayerVersion, avatarUrl)

        std::string system;
        std::string matchId;
        // Separate from `AlertContent::title`: nothing here copies one to the other, so a caller
        // that wants both fills in both.
        std::string title;
        std::string body;
        std::string multiplayerVersion;
        std::string avatarUrl;
    };

    SendNormalizedPushNotification(std::string profileId, AlertContent alertContent, CustomData customData)
        : _profileId(std::move(profileId)),
          _alertContent(std::move(alertContent)),
          _customData(std::move(customData)) {}

private:
    void Request(IBackendClient& client) override;

    std::string _profileId;
    AlertContent _alertContent;
    CustomData _customData;
};

} // namespace plinkary
