/*
 * Declares the callbacks through which a registered listener is told of push tokens and messages.
 */
#pragma once

#include "platform/push/IPushMessaging.h"

namespace plinkary {

/// Hears what `MessagePushSystem` receives.
class IPushListener {
public:
    virtual ~IPushListener() = default;

    virtual void OnTokenReceived(const std::string& token) = 0;
    virtual void OnMessageReceived(const PushMessage& message) = 0;
};

} // namespace plinkary
