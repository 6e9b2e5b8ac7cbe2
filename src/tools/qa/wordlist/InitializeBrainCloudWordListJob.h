#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class BrainCloudSystem;
class UIManager;

/// Signs the tester in to the backend under a tester name, asked once per install, and then uploads the play logs
/// that changed. Start-up goes on only after the backend has answered.
class InitializeBrainCloudWordListJob final : public CoroutineJob {
public:
    static constexpr std::string_view askNameHeader = "What's your name ?";

private:
    Routine ExecuteCoroutine() override;
    void AskName();
    void OnNameDialogHidden();

    Inject<UIManager> _uiManager{this};
    Inject<BrainCloudSystem> _brainCloudSystem{this};
    bool _isWaiting = false;
};

} // namespace plinkary
