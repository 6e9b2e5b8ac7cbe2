/*
 * Start-up steps that clear outdated content, load bundles and store settings for the next start.
 * ProcessUpdateApp leaves its finding in MemCached, where IsSessionNewVersion reads it, so that
 * question has an answer only after the job has run.
 */
#include "content/startup/ContentJobs.h"

#include "content/bundles/AssetManager.h"
#include "content/startup/DownloadContent.h"
#include "core/startup/BootstrapLoaderState.h"
#include "core/state/MemCached.h"
#include "foundation/files/Files.h"
#include "gameserver/manifest/Manifest.h"

namespace plinkary {

bool ProcessUpdateApp::IsSessionNewVersion() {
    return MemCached::Get<bool>(KEY_SESSION_NEW_VERSION);
}

void ProcessUpdateApp::Execute() {
    const bool isNewVersion = BootstrapLoaderState::IsNewVersionSince(KEY_VERSION, "Asset Version");
    if (isNewVersion) {
        Files::Remove(AssetManager::GetBundleDirectoryPath());
        Manifest::Instance().InvalidateManifest();
        Manifest::Instance().ClearHasKeys();
        Files::Remove(Manifest::LocalPath());
    }
    MemCached::Set(KEY_SESSION_NEW_VERSION, isNewVersion);
    // Recorded last, since the comparison above needs the old value. If an exception cuts the
    // clean-up short, the next start repeats it.
    BootstrapLoaderState::RecordVersion(KEY_VERSION);
}

Routine LoadBuiltInAssetBundlesJob::ExecuteCoroutine() {
    co_await _assetManager->LoadBuiltInAssetBundlesParallel(AssetLoadPriority::Local);
    // These load one at a time in the given order, after the built-in ones.
    for (const std::string& name : _preloadAssetBundles) {
        co_await _assetManager->LoadAssetBundle(name, AssetLoadPriority::Local);
    }
}

Routine DownloadContentFinishJob::ExecuteCoroutine() {
    DownloadContent::SetNeedUpdate(false);
    // An await is also what makes this body a coroutine.
    co_await NextFrame();
}

Routine DownloadContentSetupConfigJob::ExecuteCoroutine() {
    DownloadContent::SetConfig(*_database);
    co_await NextFrame();
}

} // namespace plinkary
