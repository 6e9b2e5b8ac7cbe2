/*
 * Starts the game service in a loop that returns once a start succeeds. Each pass turns the
 * service's two callbacks into local flags and waits on them, so that one attempt reads as
 * straight code.
 */
#include "app/startup/DownloadManifestJob.h"

#include "app/startup/AssetBundleJobs.h"
#include "gameserver/gameservice/GameService.h"

namespace plinkary {

Routine DownloadManifestJob::ExecuteCoroutine() {
    for (int numRetry = 0;;) {
        // The replies write into this frame, so they must end with it, not with the job.
        const Owner attempt;
        bool isWaitForSync = true;
        // The success callback sets both flags in one expression: started becomes true and
        // isWaitForSync its opposite, false.
        bool started = false;
        GameService::Instance()
            .Initialize(GameServiceConfiguration::FromSettings())
            .Done({&attempt, [&isWaitForSync, &started] { isWaitForSync = !(started = true); }},
                  {&attempt, [&isWaitForSync](const std::exception& error) {
                       Log::Error("The game service did not start: {}", error.what());
                       isWaitForSync = false;
                   }});
        co_await WaitUntil([&isWaitForSync] { return !isWaitForSync; });
        if (started) {
            co_return;
        }
        // Failures count in pairs: the first takes numRetry from 0 to 1 and tries again at once,
        // the second waits and sets it back to 0.
        if (numRetry == 0) {
            numRetry = 1;
            continue;
        }
        if (_silentRetry) {
            co_await WaitForSeconds(2s);
        } else {
            co_await WaitForErrorDialog();
        }
        numRetry = 0;
    }
}

Routine DownloadManifestJob::WaitForErrorDialog() {
    // Ties the close callback to this frame, which holds the flag it writes.
    const Owner dialog;
    bool closed = false;
    ShowConnectionError(*_uiManager, {&dialog, [&closed] { closed = true; }});
    co_await WaitUntil([&closed] { return closed; });
}

} // namespace plinkary
