#pragma once

#include "backend/scheduler/BrainCloudRequest.h"

namespace plinkary {

/// One kind of failure that is dealt with in the same way for every request.
///
/// The cases are replaced when start-up ends, so what one leaves for later must belong to the scheduler.
class ICaseError : public Object {
public:
    /// A request is about to start.
    virtual void OnRequest(BrainCloudSystem& /*system*/, const RequestPtr& /*request*/) {}
    /// True takes the failure over: nobody else hears of it.
    virtual bool RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) = 0;
};

} // namespace plinkary
