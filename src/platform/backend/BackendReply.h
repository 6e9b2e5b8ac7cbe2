#pragma once

#include "foundation/Callback.h"
#include "foundation/net/BackendProtocol.h"

#include <string>
#include <string_view>

namespace plinkary {

/// The status of a call that could not reach the backend.
inline constexpr int backendNetworkFailure = 900;

/// Where the outcome of a backend call goes. Exactly one of the two is called, on the main thread and never before
/// the next frame, unless its owner has ended by then. Either may be empty.
struct BackendReply {
    /// Takes the reply's JSON text: {"status":200,"data":...}.
    Callback<const std::string&> onSuccess{};
    /// Takes the status, the reason code (a `BackendReason`) and the error's JSON text.
    Callback<int, int, const std::string&> onFailure{};

    /// Reports a failure that the backend itself has not worded.
    void Fail(int status, int reasonCode, std::string_view message) const {
        onFailure(status, reasonCode, BackendProtocol::ErrorText(status, reasonCode, message));
    }
};

} // namespace plinkary
