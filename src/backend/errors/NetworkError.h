#pragma once

#include "backend/scheduler/ICaseError.h"

#include <map>
#include <memory>
#include <vector>

namespace plinkary {

class UIManager;

/// Issues a request that could not reach the backend again, silently or after a dialog, as its `option` says.
class NetworkError final : public ICaseError {
public:
    bool RequestFailure(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request) override;

private:
    bool RetrySilently(BrainCloudSystem& system, const RequestPtr& request);
    void RetryAfterDialog(BrainCloudSystem& system, const RequestPtr& request);
    void AskWhetherToRetry(BrainCloudSystem& system, const BackendFailure& failure, const RequestPtr& request);

    /// The requests that the open "Error" dialog re-issues when it closes.
    struct DialogWaiters {
        std::vector<RequestPtr> requests;
        bool closed = false;
    };

    Inject<UIManager> _uiManager{this};
    std::weak_ptr<DialogWaiters> _openDialog;
    std::map<std::weak_ptr<BrainCloudRequest>, std::size_t, std::owner_less<>> _countRetry;
};

} // namespace plinkary
