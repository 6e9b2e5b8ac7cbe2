#pragma once

#include "foundation/Log.h"
#include "platform/backend/BackendReply.h"

#include <string>

namespace plinkary {

/// The reply to a call that bypasses the scheduler. It logs the outcome under the call's name, and then passes it on.
inline BackendReply LoggedReply(const std::string& call, Callback<const std::string&> onSuccess = {},
                                Callback<> onFailure = {}) {
    return {
        .onSuccess = Callback<const std::string&>::Unowned([=](const std::string& jsonResponse) {
            Log::Info("{} Success | {}", call, jsonResponse);
            onSuccess(jsonResponse);
        }),
        .onFailure = Callback<int, int, const std::string&>::Unowned([=](int status, int reason, const auto& error) {
            Log::Info("{} Failed | {}  {}  {}", call, status, reason, error);
            onFailure();
        }),
    };
}

} // namespace plinkary
