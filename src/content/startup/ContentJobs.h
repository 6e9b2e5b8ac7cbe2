#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class AssetManager;
class PVGameDatabase;

/// On the first start of a new version, drops whatever the last one downloaded.
class ProcessUpdateApp final : public Job {
public:
    static constexpr std::string_view KEY_VERSION = "last_open_version";
    static constexpr std::string_view KEY_SESSION_NEW_VERSION = "session_new_version";

    /// The very first start counts too.
    static bool IsSessionNewVersion();

private:
    void Execute() override;
};

/// Loads the built-in bundles, and those others that start-up needs before any download.
class LoadBuiltInAssetBundlesJob final : public CoroutineJob {
public:
    explicit LoadBuiltInAssetBundlesJob(std::vector<std::string> preloadAssetBundles)
        : _preloadAssetBundles(std::move(preloadAssetBundles)) {}

private:
    Routine ExecuteCoroutine() override;

    Inject<AssetManager> _assetManager{this};
    std::vector<std::string> _preloadAssetBundles;
};

/// Records that the content is complete, so that the next start need not wait for the server.
class DownloadContentFinishJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;
};

/// Stores the database's choice of content flow for the next start.
class DownloadContentSetupConfigJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
