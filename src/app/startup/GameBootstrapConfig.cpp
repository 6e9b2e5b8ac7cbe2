/*
 * Builds the sequences of jobs that take the game from launch to its first screen. Loading runs in
 * three stages: scenes and early set-up, then saved data, content and store, then the services
 * that rely on them. A second job later swaps the start-up scenes for the first screen. The order
 * of the Add calls is the order of the start, so a job may count on what earlier ones left behind.
 * A stored app version, written at the end of the data stage, helps decide whether a later start
 * waits for the server or updates content in the background.
 */
#include "app/startup/GameBootstrapConfig.h"

#include "analytics/startup/AnalyticJobs.h"
#include "app/ConfigTables.h"
#include "app/SavedRecords.h"
#include "app/startup/AssetBundleJobs.h"
#include "app/startup/DownloadContentJob.h"
#include "app/startup/InitSubSystemsJob.h"
#include "backend/consent/GDPRSystemJob.h"
#include "backend/links/DeepLinkReceiver.h"
#include "backend/players/AvatarInitJob.h"
#include "backend/push/MessagePushSystem.h"
#include "backend/startup/InitializeBrainCloudJob.h"
#include "backend/startup/InitializeFacebookSDKJob.h"
#include "content/audio/InitializeAudioJob.h"
#include "content/localization/LocalizationJobs.h"
#include "content/startup/ContentJobs.h"
#include "content/startup/DatabaseJobs.h"
#include "content/startup/DownloadContent.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/remote/InitializeRemoteConfigSystemJob.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/InitializeExchangeBundleJob.h"
#include "core/inventory/InitializeInventoryJob.h"
#include "core/jobs/GroupJob.h"
#include "core/saves/LoadGameDataJob.h"
#include "core/startup/PlatformSdkJobs.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "gameserver/InitializeNightloomJob.h"
#include "matches/bots/BotAIResponseHandler.h"
#include "matches/manager/InitializeGameModesJob.h"
#include "matches/ranks/InitializeRankConfigJob.h"
#include "matches/statistics/StatisticTracker.h"
#include "monetisation/ads/InitializeAdsJob.h"
#include "monetisation/banners/InitializeBannerJob.h"
#include "monetisation/store/catalogue/StoreRecords.h"
#include "monetisation/store/purchases/InitializeIAPJob.h"
#include "monetisation/store/purchases/Products.h"
#include "platform/device/DeviceServices.h"
#include "platform/purchasing/StandInPurchasingService.h"
#include "progression/dailybonus/InitDailyLoginBonusSystemJob.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/tournament/InitializeTournamentSystemJob.h"
#include "progression/updates/UpdatePopupSystem.h"
#include "round/categories/CategoryJobs.h"
#include "round/categories/DataValidationJob.h"
#include "round/judging/LoadBlackListJob.h"
#include "round/powerups/InitPowerUpSystemJob.h"
#include "tools/console/DebugJobs.h"
#include "tools/console/gamemodes/GameModeValueDebugger.h"

namespace plinkary {
namespace {

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The name of the goods that a product buys, in English, as a store's console lists it.
std::string ListingTitle(const PVGameDatabase& database, const Product& product) {
    const auto& items = *database.Get<StoreItems>();
    // The search keeps the last match, and dynamic sales come after the fixed items, so a sale's
    // bundle wins over an item with the same product. With no reward or no bundle name, the
    // product id itself becomes the title.
    std::shared_ptr<ExchangeInfo> reward;
    for (const auto& item : items.items) {
        if (item && item->product && item->product->id == product.id) {
            reward = item->reward;
        }
    }
    for (const DynamicSale& sale : items.dynamicSales) {
        for (const DynamicSaleItem& entry : sale.items) {
            if (entry.product == product.id) {
                reward = database.Get<ExchangeBundleConfig>()->GetBunlde(entry.reward);
            }
        }
    }
    // A phone's store names products in the phone's language.
    return reward && reward->output.bundleName ? reward->output.bundleName->Get() : product.id;
}

/// The stand-in store sells what the catalogue lists, at its prices, as a real store's console would be set up.
void ListProductsInStandInStore() {
    // The cast gives null when the device uses another purchasing service, and then nothing is
    // listed.
    auto* const store = dynamic_cast<StandInPurchasingService*>(DeviceServices::Get().purchasing.get());
    const PVGameDatabase* const database = PVGameDatabase::Instance();
    if (!store || !database) {
        return;
    }
    for (const auto& product : database->Get<PurchaseConfig>()->products) {
        if (product && !product->GetProductId().empty()) {
            // try_emplace leaves a listing that is already there, so of two products with one
            // store id the first keeps its price and title.
            store->storefront.try_emplace(
                product->GetProductId(),
                StandInPurchasingService::Listing{product->defaultPrice, ListingTitle(*database, *product)});
        }
    }
}

void AddContentJobs(SequenceGroupJob& group) {
    // The branch is chosen while the graph is being built, before any of its jobs has run, so
    // nothing that those jobs change can alter it in this start.
    if (GameBootstrapConfig::IsDownloadContentAsync()) {
        // The manifest's tables first: a damaged content folder is fetched again at once, from the address they give.
        group.Add(Make<ConvertManifestDataToDatabaseJob>(GameDatabaseSchema()));
        group.Add(Make<LoadAssetBundleFromLocalJob>());
        // Comes after the local load and does not hold up the sequence: the jobs that follow work
        // with the bundles already loaded.
        group.Add(Make<DownloadContentJob>());
    } else {
        group.Add(Make<ConvertManifestDataToDatabaseJob>(GameDatabaseSchema()));
        // Here the start waits: this job keeps trying until the update works, so the jobs after it
        // find updated content.
        group.Add(Make<LoadAssetBundleJob>());
        group.Add(Make<DownloadContentFinishJob>());
    }
}

} // namespace

JobPtr GameBootstrapConfig::CreateLoadingJob() {
    auto loading = Make<SequenceGroupJob>();
    loading->Add(CreateStageJobs(), CreateDataJobs(), CreateServiceJobs());
    loading->Add(Make<InjectDebugCommandJob>());
    return loading;
}

JobPtr GameBootstrapConfig::CreateStageJobs() const {
    auto group = Make<SequenceGroupJob>();
    group->Add(Make<InitializeFirebase>());
    group->Add(Make<InitializeDebugJob>());
    group->Add(Make<LoadBootstrapSceneJob>(_masterScene));
    return group;
}

JobPtr GameBootstrapConfig::CreateDataJobs() const {
    auto group = Make<SequenceGroupJob>();
    group->Add(Make<LoadGameDataJob>(SavedRecords()));
    group->Add(Make<ProcessUpdateApp>());
    // Bundles that ship with the app go in before the first localisation job, so that texts are
    // there before the content jobs have run.
    group->Add(Make<LoadBuiltInAssetBundlesJob>(_preloadAssetBundles));
    group->Add(Make<InitializeLocalLocalizationJob>());
    group->Add(Make<InitializeAudioJob>());
    group->Add(Make<GDPRSystemJob>());
    group->Add(Make<WaitFirebase>());
    group->Add(Make<InitializeAnalyticJobEarly>());
    group->Add(Make<InitializeDeepLinkJob>());
    group->Add(Make<LoadBootstrapSceneJob>(_loadingScene));
    group->Add(Make<InitializeByteBrewJob>());
    group->Add(Make<InitializeNightloomJob>());
    // The manifest has to be in place before AddContentJobs, whose first job in either branch
    // turns it into tables.
    group->Add(Make<LoadManifestFromLocal>());
    AddContentJobs(*group);
    // Reads the tables out of the bundles that the content jobs have just loaded. The text, store,
    // inventory and exchange jobs stand below it so that they find the tables filled.
    group->Add(Make<LoadDatabaseFromAssetBundleJob>(
        GameDatabaseSchema(), LoadDatabaseFromAssetBundleJob::OnWorker{{&PreProcessCategoryDBJob::ReadyBuiltIn}}));
    group->Add(Make<InitializeLocalizationJob>());
    group->Add(Make<DownloadContentSetupConfigJob>());
    group->Add(Make<InitializeFacebookSDKJob>());
    group->Add(Make<InitializeBrainCloudJob>());
    group->Add(Make<LambdaJob>([] { ListProductsInStandInStore(); }));
    group->Add(Make<InitializeIAPJob>());
    group->Add(Make<InitializeInventoryJob>());
    group->Add(Make<InitializeExchangeBundleJob>());
    // Last in this stage: after an app update, a start that stops before here leaves the old
    // version stored, and the next start takes the waiting path again.
    group->Add(Make<LambdaJob>([] { UpdateKeyAppVersion(); }));
    return group;
}

JobPtr GameBootstrapConfig::CreateServiceJobs() const {
    auto group = Make<SequenceGroupJob>();
    group->Add(Make<InitializeMessagePushSystemJob>());
    group->Add(Make<InitializeRemoteConfigSystemJob>());
    group->Add(Make<InitializeBotResponseJob>());
    group->Add(Make<UpdateCategoryDBJob>());
    group->Add(Make<PreProcessCategoryDBJob>());
    group->Add(Make<InitSubSystemsJob>());
    group->Add(Make<InitStatisticTrackerJob>());
    group->Add(Make<InitStoryModeSystemJob>());
    group->Add(Make<InitializeAdsJob>());
    group->Add(Make<InitPowerUpSystemJob>());
    group->Add(Make<AvatarInitJob>());
    group->Add(Make<DataValidationJob>());
    group->Add(Make<InitializeAnalyticJob>());
    group->Add(Make<InitializeGameModesJob>());
    group->Add(Make<LambdaJob>([] {
        // Looked up when the job runs, since InitSubSystemsJob, earlier in this group, is what
        // registers the match manager. When none is bound, the step is skipped.
        if (auto* const matchManager = Container::Global().TryResolve<MatchManager>()) {
            GameModeValueDebugger::Get().ApplyAtStartUp(*matchManager);
        }
    }));
    group->Add(Make<InitializeBannerJob>());
    group->Add(Make<LoadBlackListJob>());
    group->Add(Make<LoadBackgroundJob>());
    group->Add(Make<InitDailyLoginBonusSystemJob>());
    group->Add(Make<InitializeTournamentSystemJob>());
    group->Add(Make<InitializeRankConfigJob>());
    group->Add(Make<InitializeUpdatePopupSystemJob>());
    return group;
}

JobPtr GameBootstrapConfig::CreateChangeSceneJob() {
    auto group = Make<SequenceGroupJob>();
    // Waits for the loading scene before the loop below unloads it; with the scene disabled there
    // is nothing to wait for.
    if (_loadingScene.enable) {
        group->Add(Make<WaitForLoadingSceneJob>());
    }
    for (const BootstrapScene& scene : {_splashScene, _loadingScene}) {
        if (scene.enable) {
            group->Add(Make<UnloadSceneJob>(scene.sceneName));
        }
    }
    group->Add(Make<StartUISceneInfoJob>(_startUISceneInfo));
    return group;
}

// All three conditions must hold. After an update from 1.4 to 1.5, say, the stored 1.4 differs
// from the device's 1.5, so the start waits for the server. UpdateKeyAppVersion then stores 1.5,
// and the next start may update in the background.
bool GameBootstrapConfig::IsDownloadContentAsync() {
    return Preferences::Get().GetString(kAppVersionKey) == Device::Get().appVersion &&
           !DownloadContent::IsNeedUpdate() && DownloadContent::IsConfigFlowAsync();
}

void GameBootstrapConfig::UpdateKeyAppVersion() {
    Preferences::Get().SetString(kAppVersionKey, Device::Get().appVersion);
    // Saved at once, so that the new version does not depend on a later save.
    Preferences::Get().Save();
}

} // namespace plinkary
