#pragma once

#include <string>

#include "foundation/Callback.h"

namespace plinkary {

/// The status of a call that could not reach the backend.
inline constexpr int BackendNetworkFailure = 900;

/// Where the outcome of a backend call goes. Exactly one of the two is called, on the main thread and never before
/// the next frame, unless its owner has ended by then. Either may be empty.
struct BackendReply {
    /// Takes the reply's JSON text: {"status":200,"data":...}.
    Callback<const std::string&> onSuccess{};
    /// Takes the status, the reason code (a `BackendReason`) and the error's JSON text.
    Callback<int, int, const std::string&> onFailure{};
};

} // namespace plinkary
