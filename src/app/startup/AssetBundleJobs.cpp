/*
 * Brings the asset bundles in during start-up, from the network or from the local folder. The jobs
 * share a base that reads the download settings from the manifest, runs a loader, passes its
 * progress on and retries after an error. They differ in the loader they use and in whether the
 * player hears of a failure.
 */
#include "app/startup/AssetBundleJobs.h"

#include "content/UrlFormatter.h"
#include "content/bundles/AssetManager.h"
#include "content/startup/DatabaseJobs.h"
#include "core/config/PVGameDatabase.h"
#include "engine/storage/FailedWrites.h"
#include "engine/widgets/Translations.h"
#include "ui/dialogs/UIManagerExtension.h"

namespace plinkary {
namespace {

constexpr Seconds silentRetryDelay = 2s;

} // namespace

// Closing the dialog runs onClose, which is how AskToRetry gets its second attempt. The text for a
// full phone is translated, while the connection text is fixed.
void ShowConnectionError(UIManager& uiManager, Callback<> onClose) {
    // A full phone stops a start too, and asking the player to check the connection would send them the wrong way.
    FailedWrites& writes = FailedWrites::Get();
    writes.TakeNotice();
    auto information = writes.IsFull()
                           ? StandardInformation::MakeOk(Translations::Get().Translate("Common.phone_full_title"),
                                                         Translations::Get().Translate("Common.phone_full_message"))
                           : StandardInformation::MakeOk("Error", "Error!\nPlease check your connection!");
    information.displayIcon = true;
    UIManagerExtension::ShowBuiltInDialog(uiManager, std::move(information), std::move(onClose));
}

// Needs the manifest database to be there already. A missing AssetConfig throws, since no loader
// can be made without it; otherwise the caller gets the data with its url formatted.
AssetManagementData BaseAssetBundleJob::DownloadConfig() {
    const auto config = ConvertManifestDataToDatabaseJob::ManifestDatabase()->Get<AssetConfig>();
    if (!config) {
        throw std::runtime_error("Start-up stops: the manifest has no assetConfig");
    }
    config->data.url = UrlFormatter::Format(config->data.url);
    return config->data;
}

// Keeps the loader in the job, because FollowProgress and Retry reach it there while this routine
// waits. The error handler is connected before ProcessNode starts, so that an early failure is
// heard.
Routine BaseAssetBundleJob::RunLoader(std::unique_ptr<IAssetLoader> loader, Callback<> onError) {
    _loader = std::move(loader);
    _loader->onError.Connect(std::move(onError));
    const RoutineHandle progress = StartCoroutine(FollowProgress());
    co_await _loader->ProcessNode();
    // FollowProgress loops without an end of its own, so it has to be stopped here.
    progress.Stop();
}

Routine BaseAssetBundleJob::FollowProgress() {
    while (true) {
        // Caps the value at 1 and passes on changes alone: after 0.3, readings of 0.4, 0.4 and 1.2
        // set 0.4 and then 1.0.
        if (const float progress = std::min(_loader->GetProgress(), 1.0f); progress != Progress()) {
            SetProgress(progress);
        }
        co_await EndOfFrame();
    }
}

// Works on the loader already held, so RunLoader is not started again. It must have set the loader
// first.
void BaseAssetBundleJob::Retry() {
    _loader->Retry();
}

void BaseAssetBundleJob::AskToRetry() {
    ShowConnectionError(*_uiManager, {this, &BaseAssetBundleJob::Retry});
}

// This is a plain function that returns RunLoader's routine, so DownloadConfig runs, and may
// throw, at the call itself.
Routine LoadAssetBundleJob::ExecuteCoroutine() {
    return RunLoader(std::make_unique<AssetLoaderSync>(*_assetManager, DownloadConfig()),
                     {this, [this] { AskToRetry(); }});
}

Routine LoadAssetBundleFromLocalJob::ExecuteCoroutine() {
    // Starts as true and is cleared only by a failed result, so a load that reports nothing counts
    // as complete.
    _isComplete = true;
    const Connection progress = _assetManager->OnLoadLocalProgress.Connect(this, &Job::SetProgress);
    const Connection result =
        _assetManager->OnLoadFromLocalDone.Connect(this, [this](bool isSuccess) { _isComplete = isSuccess; });
    co_await _assetManager->LoadAssetBundles();
    // Both connections end before the fallback below, where FollowProgress reports the progress
    // instead, and later loads by the manager no longer reach this job.
    progress.Disconnect();
    result.Disconnect();
    if (!_isComplete) {
        // A bundle was missing or damaged and has been dropped. Start-up cannot go on without it, so it is fetched
        // now, as the first start of a version fetches everything; the player hears only of a failing connection.
        Log::Warning("The content folder is incomplete, and is updated before start-up goes on");
        co_await RunLoader(std::make_unique<AssetLoaderSync>(*_assetManager, DownloadConfig()),
                           {this, [this] { AskToRetry(); }});
    }
}

Routine DownloadAssetBundleJob::ExecuteCoroutine() {
    return RunLoader(std::make_unique<AssetDownLoader>(*_assetManager, DownloadConfig()),
                     {this, &DownloadAssetBundleJob::OnError});
}

// A silent job waits two seconds after a failure and tries again without a word; otherwise the
// player sees the error, and closing it starts the retry.
void DownloadAssetBundleJob::OnError() {
    if (_silentRetry) {
        After(silentRetryDelay, [this] { Retry(); });
    } else {
        AskToRetry();
    }
}

} // namespace plinkary
