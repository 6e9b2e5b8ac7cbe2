#pragma once

#include "backend/scheduler/BrainCloudRequest.h"

#include <algorithm>

namespace plinkary {

/// A batch of requests that run one after another, until one of them fails.
class ScheduleRequest {
public:
    explicit ScheduleRequest(RequestList requests) : _requests(std::move(requests)) {}

    /// An empty action leaves the earlier one in place.
    ScheduleRequest& SetOnSuccess(Callback<> action) { return Keep(OnSucess, std::move(action)); }
    ScheduleRequest& SetOnFailure(Callback<> action) { return Keep(OnFailure, std::move(action)); }

    /// The request whose turn it is; null after the last.
    RequestPtr NextRequest() const { return _currentRequest < _requests.size() ? _requests[_currentRequest] : nullptr; }
    bool IsContains(const BrainCloudRequest& request) const {
        return std::ranges::find(_requests, &request, &RequestPtr::get) != _requests.end();
    }
    /// Also true when the batch has ended without a word, as it does on a version mismatch.
    bool IsOver() const { return _isOver; }

    /// Set these after starting the batch: nothing completes within that frame.
    Callback<> OnSucess;
    Callback<> OnFailure;

private:
    friend class BrainCloudSystem;

    void Sucess(const RequestPtr& request) {
        if (request == NextRequest()) {
            ++_currentRequest;
        }
    }

    ScheduleRequest& Keep(Callback<>& slot, Callback<> action) {
        if (action) {
            slot = std::move(action);
        }
        return *this;
    }

    RequestList _requests;
    std::size_t _currentRequest = 0;
    bool _isOver = false;
};

using SchedulePtr = std::shared_ptr<ScheduleRequest>;

} // namespace plinkary
