#include "content/startup/DatabaseJobs.h"

#include "content/bundles/AssetManagerEx.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GameDatabaseConfig.h"
#include "core/startup/Bootstrap.h"
#include "core/startup/Runner.h"
#include "core/state/MemCached.h"
#include "engine/ThreadPool.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Folders.h"
#include "foundation/json/Json.h"
#include "foundation/text/StringHash.h"
#include "gameserver/Nightloom.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"

namespace plinkary {
namespace {

/// The bytes' parsed tree is gone and the tables stay among its gaps. Giving the free heap back costs a worker's time
/// and makes the next allocations fault their pages in again, which the start would pay for; it is not needed before
/// a round fills the heap, so it waits until the start is over and its first screen has filled in and come in.
void GiveBackFreeHeapOnceQuiet() {
    Runner::StartCoroutine([]() -> Routine {
        co_await WaitUntil([] { return !Bootstrap::IsBooting() && !Templates::Get().IsIncubating(); });
        co_await WaitForSeconds(1s);
        ThreadPool::Run(ThreadPool::GiveBackFreeMemory);
    });
}

} // namespace

Routine LoadManifestFromLocal::ExecuteCoroutine() {
    GameService::Instance().PreInitialize();
    Manifest::Instance().PreInitialize();
    co_await Manifest::Instance().LoadFromLocal();
}

void LoadManifestFromEditorJob::Execute() {
    Container::Global().Bind<Manifest>(&Manifest::Instance()).LoadFromPath(_filePath);
    Nightloom::Instance().SetUserID(std::to_string(StringHash(Folders::PersistentData().string())));
}

std::shared_ptr<PVGameDatabase> ConvertManifestDataToDatabaseJob::ManifestDatabase() {
    auto database = MemCached::Get<std::shared_ptr<PVGameDatabase>>(MemCacheKey);
    if (!database) {
        throw std::runtime_error("Start-up stops: the manifest's database is missing");
    }
    return database;
}

void ConvertManifestDataToDatabaseJob::Execute() {
    if (!Manifest::Instance().HasManifest()) {
        throw std::runtime_error("Start-up stops: there is no manifest");
    }
    MemCached::Set(MemCacheKey, PVGameDatabase::ReadManifest(_schema, Manifest::Instance().ToJson()));
}

void LoadDatabaseFromAssetBundleJob::Execute() {
    const auto manifestDatabase = ConvertManifestDataToDatabaseJob::ManifestDatabase();
    const auto config = manifestDatabase->Get<GameDatabaseConfig>();
    if (!config) {
        throw std::runtime_error("Start-up stops: the manifest has no gameDatabaseConfig");
    }
    const auto assets = AssetManagerEx::LoadAssets<RawAsset>(*_assetManager, config->assetBundleName, false);
    if (assets.empty()) {
        throw std::runtime_error("Start-up stops: no database in the bundle " + config->assetBundleName);
    }
    if (!_onWorker) {
        Bind(PVGameDatabase::ReadBuiltIn(_schema, assets.front()->bytes), *manifestDatabase);
        return;
    }
    struct Reading {
        std::shared_ptr<PVGameDatabase> database;
        /// The parsed text, which takes a worker some milliseconds to free and which nothing needs to wait for.
        std::shared_ptr<Json> tree;
        std::exception_ptr error;
    };
    const auto reading = std::make_shared<Reading>();
    ThreadPool::Run(
        [reading, bytes = std::move(assets.front()->bytes), &schema = _schema, preparers = _onWorker->preparers] {
            try {
                reading->tree = std::make_shared<Json>(ParseJson(bytes));
                reading->database = PVGameDatabase::ReadBuiltInDocument(schema, *reading->tree);
                for (const Preparer prepare : preparers) {
                    prepare(*reading->database);
                }
            } catch (...) {
                // Thrown again on the main thread, where start-up stops as it would for any flaw found there.
                reading->error = std::current_exception();
            }
        },
        {this, [this, reading, manifestDatabase, keepAlive = shared_from_this()] {
             if (reading->error) {
                 std::rethrow_exception(reading->error);
             }
             Bind(reading->database, *manifestDatabase);
             Finish();
             ThreadPool::RunAside([tree = std::move(reading->tree)]() mutable { tree.reset(); });
             GiveBackFreeHeapOnceQuiet();
         }});
}

void LoadDatabaseFromAssetBundleJob::Bind(const std::shared_ptr<PVGameDatabase>& database,
                                          const PVGameDatabase& manifestDatabase) {
    database->FetchFromManifest(&manifestDatabase);
    Container::Global().Bind<PVGameDatabase>(database);
}

} // namespace plinkary
