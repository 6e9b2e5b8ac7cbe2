#include "content/startup/ContentJobs.h"

#include "content/bundles/AssetManager.h"
#include "content/startup/DownloadContent.h"
#include "core/state/MemCached.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "gameserver/manifest/Manifest.h"

namespace plinkary {

bool ProcessUpdateApp::IsSessionNewVersion() {
    return MemCached::Get<bool>(KEY_SESSION_NEW_VERSION);
}

void ProcessUpdateApp::Execute() {
    const std::string lastVersion = Preferences::Get().GetString(KEY_VERSION);
    const std::string& version = Device::Get().appVersion;
    Log::Info("Check Asset Version {} -- Current Version {}", lastVersion, version);

    const bool isNewVersion = lastVersion != version;
    if (isNewVersion) {
        Files::Remove(AssetManager::GetBundleDirectoryPath());
        Manifest::Instance().InvalidateManifest();
        Manifest::Instance().ClearHasKeys();
        Files::Remove(Manifest::LocalPath());
    }
    MemCached::Set(KEY_SESSION_NEW_VERSION, isNewVersion);
    Preferences::Get().SetString(KEY_VERSION, version);
    Preferences::Get().Save();
}

Routine LoadBuiltInAssetBundlesJob::ExecuteCoroutine() {
    co_await _assetManager->LoadBuiltInAssetBundlesParallel(AssetLoadPriority::Local);
    for (const std::string& name : _preloadAssetBundles) {
        co_await _assetManager->LoadAssetBundle(name, AssetLoadPriority::Local);
    }
}

Routine DownloadContentFinishJob::ExecuteCoroutine() {
    DownloadContent::SetNeedUpdate(false);
    co_await NextFrame();
}

Routine DownloadContentSetupConfigJob::ExecuteCoroutine() {
    DownloadContent::SetConfig(*_database);
    co_await NextFrame();
}

} // namespace plinkary
