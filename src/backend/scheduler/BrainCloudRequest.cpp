/*
 * Carries the outcome of a client call back to its request. `Reply` binds both outcomes to the
 * request, and `EventSuccess` and `EventFailure` tell the scheduler before the request's own
 * handlers and signals run. `Reply` needs `_system`, which the scheduler sets when it starts the
 * request.
 */
#include "backend/scheduler/BrainCloudRequest.h"

#include "backend/scheduler/BrainCloudSystem.h"

#include <boost/core/demangle.hpp>

namespace plinkary {

std::string BrainCloudRequest::ClassName() const {
    const std::string name = boost::core::demangle(typeid(*this).name());
    // `plinkary::UpdateName` gives `UpdateName`. Without a colon `rfind` returns `npos`, and
    // adding 1 wraps to 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

BackendReply BrainCloudRequest::Reply() {
    // A caller may hold on to its request through a reboot; the reply must not reach the new session.
    const Lifetime session = _system.Get();
    const auto self = shared_from_this();
    return {
        .onSuccess = {session, [self](const std::string& jsonResponse) { self->EventSuccess(jsonResponse); }},
        .onFailure = {session,
                      [self](int status, int reasonCode, const std::string& jsonError) {
                          self->EventFailure({status, reasonCode, jsonError});
                      }},
    };
}

void BrainCloudRequest::EventSuccess(const std::string& jsonResponse) {
    if (!Read(jsonResponse)) {
        Reply().Fail(502, BackendReason::UnreadableReply, "The reply cannot be read");
        return;
    }
    // The batch moves on in a coroutine that first waits a frame, so `Success` still runs before
    // the next request starts.
    System().RequestSuccess(shared_from_this(), jsonResponse);
    Success(jsonResponse);
    OnSuccessEvent.Emit(jsonResponse);
}

void BrainCloudRequest::EventFailure(const BackendFailure& failure) {
    if (!System().RequestFailure(shared_from_this(), failure)) {
        Failure(failure);
        OnFailureEvent.Emit(failure);
    }
}

} // namespace plinkary
