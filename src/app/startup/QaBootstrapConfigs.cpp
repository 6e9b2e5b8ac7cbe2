/*
 * Assembles start-ups for QA tools, largely out of the app's own jobs. The base class fixes the
 * frame, which is scenes, then the tool's jobs, then a small set of services, and a tool supplies
 * just the middle part and the screen to open. The tools differ mainly in where the manifest and
 * the categories come from. After that they share the same steps of tables, texts and category
 * preprocessing, in that order.
 */
#include "app/startup/QaBootstrapConfigs.h"

#include "app/ConfigTables.h"
#include "app/SavedRecords.h"
#include "app/startup/AssetBundleJobs.h"
#include "content/localization/LocalizationJobs.h"
#include "content/startup/DatabaseJobs.h"
#include "core/exchange/InitializeExchangeBundleJob.h"
#include "core/inventory/InitializeInventoryJob.h"
#include "core/jobs/GroupJob.h"
#include "core/saves/LoadGameDataJob.h"
#include "engine/storage/Folders.h"
#include "gameserver/InitializeNightloomJob.h"
#include "gameserver/manifest/Manifest.h"
#include "round/categories/CategoryJobs.h"
#include "round/judging/BlackListFilter.h"
#include "tools/console/DebugJobs.h"
#include "tools/qa/content/QaCategoryContent.h"
#include "tools/qa/startup/QaStartupJobs.h"
#include "tools/qa/wordlist/InitializeBrainCloudWordListJob.h"

namespace plinkary {
namespace {

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Reads the manifest from the app's read-only folder, so a tool that uses this job needs no
// manifest from the server.
JobPtr LoadManifestFromStreamingJob() {
    return Make<LoadManifestFromEditorJob>(Folders::ReadOnlyData() / "manifest.json");
}

/// The built-in texts come first, so that a localisation system is bound before the database's replace them.
void AddLocalization(SequenceGroupJob& group) {
    group.Add(Make<InitializeLocalLocalizationJob>(), Make<InitializeLocalizationJob>());
}

} // namespace

JobPtr QaBootstrapConfig::CreateLoadingJob() {
    // Loaded directly while the graph is built, not as a job, so the filter's load comes before
    // the first job runs.
    BlackListFilter::Get().Load();
    auto scenes = Make<SequenceGroupJob>();
    scenes->Add(Make<LoadConsoleJob>(), Make<LoadBootstrapSceneJob>(_loadSplashSceneJob),
                Make<LoadBootstrapSceneJob>(_loadMasterSceneJob), Make<LoadBootstrapSceneJob>(_loadLoadingSceneJob));
    JobPtr tool = CreateToolJobs();
    JobPtr services = Make<InitSimpleSubSystemJob>();

    // The order comes from the DependsOn calls: the services wait for the tool's jobs, and these
    // wait for the scenes. A part added here needs such a link too if it relies on another part.
    auto loading = Make<GroupJob>();
    loading->Add(scenes);
    loading->Add(tool).DependsOn(scenes);
    loading->Add(services).DependsOn(tool);
    return loading;
}

JobPtr QaBootstrapConfig::CreateChangeSceneJob() {
    auto group = Make<SequenceGroupJob>();
    if (_loadLoadingSceneJob.enable) {
        group->Add(Make<WaitForLoadingSceneJob>());
    }
    // UnloadSceneJob gets just a name, so whether the scene is enabled has to be checked here.
    // LoadBootstrapSceneJob was given the whole BootstrapScene.
    if (_loadSplashSceneJob.enable) {
        group->Add(Make<UnloadSceneJob>(_loadSplashSceneJob.sceneName));
    }
    if (_loadLoadingSceneJob.enable) {
        group->Add(Make<UnloadSceneJob>(_loadLoadingSceneJob.sceneName));
    }
    group->Add(Make<StartUISceneInfoJob>(_startUISceneInfo));
    return group;
}

ProductionCategoryVerifyingBootstrapConfig::ProductionCategoryVerifyingBootstrapConfig()
    : QaBootstrapConfig({.sceneName = "CategoryVerifier"}) {}

JobPtr ProductionCategoryVerifyingBootstrapConfig::CreateToolJobs() const {
    auto group = Make<SequenceGroupJob>();
    // Bundles already loaded are dropped before the categories are fetched and the streaming
    // bundles go in. The database is read from bundles last, so that it is built from the new set.
    group->Add(Make<InitializeNightloomJob>(), LoadManifestFromStreamingJob(),
               Make<ConvertManifestDataToDatabaseJob>(GameDatabaseSchema()), Make<LoadGameDataJob>(SavedRecords()),
               Make<UnloadAllAssetBundle>(), Make<DownloadCategoryFromLocationJob>(),
               Make<LoadAssetBundleFromStreamingJob>(), Make<LoadDatabaseFromAssetBundleJob>(GameDatabaseSchema()));
    AddLocalization(*group);
    group->Add(Make<PreProcessCategoryDBJob>(), Make<CheckAndFixCategoryLocalization>(), Make<InitializeInventoryJob>(),
               Make<InitializeExchangeBundleJob>());
    return group;
}

WordListVerifyBootstrap::WordListVerifyBootstrap() : QaBootstrapConfig({.sceneName = "WordListVerify"}) {}

// The manifest setting is made while the graph is built, so it holds before the first job runs.
JobPtr WordListVerifyBootstrap::CreateToolJobs() const {
    // This build lives on the game server's manifest, and nothing after it can start without one.
    Manifest::SetRemoteManifest(true);
    auto group = Make<SequenceGroupJob>();
    // The server's manifest comes before the table conversion, which works from it, and before
    // LoadAssetBundleJob, because the manifest says where bundles come from.
    group->Add(Make<InitializeNightloomJob>(), Make<LoadManifestFromServerJob>(),
               Make<ConvertManifestDataToDatabaseJob>(GameDatabaseSchema()), Make<LoadGameDataJob>(SavedRecords()),
               Make<LoadAssetBundleJob>(), Make<LoadDatabaseFromAssetBundleJob>(GameDatabaseSchema()));
    AddLocalization(*group);
    group->Add(Make<PreProcessCategoryDBJob>(), Make<InitializeBrainCloudWordListJob>(), Make<InitializeInventoryJob>(),
               Make<InitializeExchangeBundleJob>());
    return group;
}

WordListVerifyReleaseBootstrap::WordListVerifyReleaseBootstrap() : QaBootstrapConfig({.sceneName = "WordListVerify"}) {}

JobPtr WordListVerifyReleaseBootstrap::CreateToolJobs() const {
    auto group = Make<SequenceGroupJob>();
    group->Add(Make<InitializeNightloomJob>(), LoadManifestFromStreamingJob(),
               Make<ConvertManifestDataToDatabaseJob>(GameDatabaseSchema()), Make<LoadGameDataJob>(SavedRecords()),
               Make<DownloadCategoryOfVersionJob>(), Make<LoadAssetBundleFromStreamingJob>(),
               Make<LoadDatabaseFromAssetBundleJob>(GameDatabaseSchema()));
    AddLocalization(*group);
    // The category JSON is loaded after the database and before the preprocessing, so that the
    // preprocessing runs with it in place.
    group->Add(Make<LoadCategoryJsonFromStreamingJob>(), Make<PreProcessCategoryDBJob>(),
               Make<InitializeBrainCloudWordListJob>(), Make<InitializeInventoryJob>(),
               Make<InitializeExchangeBundleJob>());
    return group;
}

} // namespace plinkary
