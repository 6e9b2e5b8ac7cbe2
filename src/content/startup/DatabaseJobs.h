#pragma once

#include "core/jobs/CoroutineJob.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace plinkary {

class AssetManager;
class PVGameDatabase;
struct DatabaseSchema;

/// Reads the app's "manifest.json", unless this process holds a manifest already.
class LoadManifestFromLocal final : public CoroutineJob {
    Routine ExecuteCoroutine() override;
};

/// Takes the manifest from any file instead. For development tools.
class LoadManifestFromEditorJob final : public Job {
public:
    explicit LoadManifestFromEditorJob(std::filesystem::path filePath) : _filePath(std::move(filePath)) {}

private:
    void Execute() override;

    std::filesystem::path _filePath;
};

/// Makes a database of the manifest's tables, which say where the rest of the content is.
class ConvertManifestDataToDatabaseJob final : public Job {
public:
    static constexpr std::string_view MemCacheKey = "ManifestGameDB";

    explicit ConvertManifestDataToDatabaseJob(const DatabaseSchema& schema) : _schema(schema) {}

    /// Throws when this job has not run.
    static std::shared_ptr<PVGameDatabase> ManifestDatabase();

private:
    void Execute() override;

    const DatabaseSchema& _schema;
};

/// Reads the whole database from its bundle, merges the manifest's tables into it and binds it.
/// Nothing after it can do without the database, so start-up stops here when there is none.
class LoadDatabaseFromAssetBundleJob final : public Job {
public:
    /// Work of later steps on the built-in tables alone, done ahead on the reading worker before anything else sees
    /// them. It must leave what those steps would, so that they find it done.
    using Preparer = void (*)(PVGameDatabase&);
    /// The game's start reads on a worker, since the reading would hold a frame for long; the merge and the binding
    /// are made back on the main thread, and the job finishes with them. The tools read within the step.
    struct OnWorker {
        std::vector<Preparer> preparers;
    };

    explicit LoadDatabaseFromAssetBundleJob(const DatabaseSchema& schema, std::optional<OnWorker> onWorker = {})
        : _schema(schema), _onWorker(std::move(onWorker)) {}

private:
    void Execute() override;
    bool FinishAfterExecution() const override { return !_onWorker; }
    void Bind(const std::shared_ptr<PVGameDatabase>& database, const PVGameDatabase& manifestDatabase);

    Inject<AssetManager> _assetManager{this};
    const DatabaseSchema& _schema;
    std::optional<OnWorker> _onWorker;
};

} // namespace plinkary
