/*
 * Updates content behind the running game: the job attaches a run to the asset manager's node and
 * returns, and the run then works through its downloads one after another. Signals that arrive
 * meanwhile mark the content as changed, and the end of the queue turns that mark into a reboot
 * request in MemCached. The run then removes itself.
 */
#include "app/startup/DownloadContentJob.h"

#include "app/startup/AssetBundleJobs.h"
#include "app/startup/DownloadManifestJob.h"
#include "content/bundles/AssetManager.h"
#include "content/startup/ContentJobs.h"
#include "content/startup/DownloadContent.h"
#include "core/jobs/GroupJob.h"
#include "core/state/MemCached.h"
#include "gameserver/manifest/Manifest.h"

namespace plinkary {
namespace {

/// One background update. It sits beside the asset manager, so a reboot ends both together.
class BackgroundContentRun final : public Component {
public:
    void Run(AssetManager& assetManager) {
        MemCached::Set(DownloadContent::REQUIRED_REBOOT, false);
        // Connected before the queue runs, so that a result that comes at once is not missed.
        assetManager.OnLoadFromServerDone.Connect(this, [this](bool isSuccess, bool isNewAssetBundle) {
            if (isSuccess && isNewAssetBundle) {
                OnNewContent();
            }
        });
        Manifest::Instance().OnManifestChanged.Connect(this, &BackgroundContentRun::OnNewContent);

        _downloads->Add(std::make_shared<DownloadAssetBundleJob>());
        if (Manifest::IsRemoteManifest()) {
            _downloads->Add(std::make_shared<DownloadManifestJob>());
        }
        _downloads->OnFinished.Connect(this, &BackgroundContentRun::OnFinished);
        _downloads->Run();
    }

private:
    void OnDestroy() override { _downloads->Abandon(); }

    void OnNewContent() {
        _requiredReboot = true;
        // While this is set, IsDownloadContentAsync answers false, and a start that finds it set
        // waits for the server.
        DownloadContent::SetNeedUpdate(true);
    }

    void OnFinished() {
        DownloadContent::SetNeedUpdate(false);
        // A session that IsSessionNewVersion reports gets no reboot request, even when new content
        // came.
        if (_requiredReboot && !ProcessUpdateApp::IsSessionNewVersion()) {
            MemCached::Set(DownloadContent::REQUIRED_REBOOT, true);
        }
        DestroyComponent();
    }

    std::shared_ptr<SequenceGroupJob> _downloads = std::make_shared<SequenceGroupJob>();
    bool _requiredReboot = false;
};

} // namespace

void DownloadContentJob::Execute() {
    _assetManager->GetNode().AddComponent<BackgroundContentRun>().Run(*_assetManager);
}

} // namespace plinkary
