#pragma once

#include "backend/scheduler/BrainCloudSystem.h"

namespace plinkary {

/// Drops a turn that was written on an outdated match, without a word: the next fetch brings the newer copy.
class VersionMismatch final : public ICaseError {
public:
    bool RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) override {
        if (failure.reasonCode != BackendReason::VersionMismatch) {
            return false;
        }
        system.Abandon(*request);
        return true;
    }
};

} // namespace plinkary
