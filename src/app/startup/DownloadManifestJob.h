#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class UIManager;

/// Starts the game service with the game's own deployment, which also fetches a newer manifest. It runs behind the
/// game and tries until the service has started: one quick second try, then again either after a pause or once the
/// player has closed the connection error.
class DownloadManifestJob final : public CoroutineJob {
public:
    void SetSilentRetry(bool silent) { _silentRetry = silent; }

private:
    Routine ExecuteCoroutine() override;
    Routine WaitForErrorDialog();

    Inject<UIManager> _uiManager{this};
    bool _silentRetry = true;
};

} // namespace plinkary
