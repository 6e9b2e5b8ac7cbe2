/*
 * Gives three content tools one shared start-up that differs by name, first screen and a binding
 * step. The loading job brings in saved data, built-in bundles, texts and tables, with no job that
 * downloads bundles, and then runs the tool's own step. The second job removes the splash scene
 * and opens the tool's screen.
 */
#include "app/tools/EditorToolConfigs.h"

#include "app/ConfigTables.h"
#include "app/SavedRecords.h"
#include "content/localization/LocalizationJobs.h"
#include "content/startup/ContentJobs.h"
#include "content/startup/DatabaseJobs.h"
#include "core/config/PVGameDatabase.h"
#include "core/jobs/GroupJob.h"
#include "core/saves/LoadGameDataJob.h"
#include "core/state/Locator.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/json/Serializer.h"
#include "round/categories/CategoryDB.h"
#include "round/categories/CategoryJobs.h"
#include "tools/editor/EditorManager.h"
#include "ui/startup/SceneJobs.h"

namespace plinkary {
namespace {

/// The game's saved data, texts and tables, without its services, then one screen of the tool.
class ContentToolConfig final : public BootstrapConfig {
public:
    ContentToolConfig(std::string name, std::string firstUi, std::function<void()> bindTool)
        : _name(std::move(name)), _firstUi(std::move(firstUi)), _bindTool(std::move(bindTool)) {}

    std::string Name() const override { return _name; }

    JobPtr CreateLoadingJob() override {
        auto group = std::make_shared<SequenceGroupJob>();
        group->Add(std::make_shared<LoadBootstrapSceneJob>(BootstrapScene{.sceneName = "Master"}));
        group->Add(std::make_shared<LoadGameDataJob>(SavedRecords()));
        // No job in this group fetches bundles from a server, so the built-in ones have to supply
        // both the first texts and the tables that LoadDatabaseFromAssetBundleJob reads below.
        group->Add(
            std::make_shared<LoadBuiltInAssetBundlesJob>(std::vector<std::string>{"languagetable", "gamedatabase"}));
        group->Add(std::make_shared<InitializeLocalLocalizationJob>());
        group->Add(std::make_shared<LoadManifestFromLocal>());
        group->Add(std::make_shared<ConvertManifestDataToDatabaseJob>(GameDatabaseSchema()));
        group->Add(std::make_shared<LoadDatabaseFromAssetBundleJob>(GameDatabaseSchema()));
        group->Add(std::make_shared<InitializeLocalizationJob>());
        // Runs the tool's step only after the tables are loaded, because the category editor and
        // the word demo read CategoryDB in it.
        group->Add(std::make_shared<LambdaJob>(Callback<>::Unowned(_bindTool)));
        group->Add(std::make_shared<LoadBackgroundJob>());
        return group;
    }

    JobPtr CreateChangeSceneJob() override {
        auto group = std::make_shared<SequenceGroupJob>();
        group->Add(std::make_shared<UnloadSceneJob>("Splash"));
        group->Add(std::make_shared<StartUISceneInfoJob>(StartUISceneInfo{.uiName = _firstUi}));
        return group;
    }

private:
    std::string _name;
    std::string _firstUi;
    std::function<void()> _bindTool;
};

// Must run after the tables have been loaded, since it works directly on the database and its
// CategoryDB.
void BindCategoryEditor() {
    // The copy that ships with the editor is the game's own database, in the form that the service keeps.
    const auto* const database = PVGameDatabase::Instance();
    const std::string shipped = SimpleCryptoHelper::Encrypt(Serialize(*database->Get<CategoryDB>()));
    // One editor is published in two ways, through the Locator and through the container, and both
    // are given the same shared object.
    auto editor = std::make_shared<EditorManager>(shipped);
    Locator<EditorManager>::Set(editor);
    Container::Global().Bind<EditorManager>(editor);
}

} // namespace

std::unique_ptr<BootstrapConfig> MakeCategoryEditorConfig() {
    return std::make_unique<ContentToolConfig>("CategoryEditorBootstrapConfig", "Tools.LoginUI", BindCategoryEditor);
}

// The shared loading job has no PreProcessCategoryDBJob, so the demo preprocesses the categories
// itself in its binding step.
std::unique_ptr<BootstrapConfig> MakeWordDemoConfig() {
    return std::make_unique<ContentToolConfig>("WordDemoBootstrapConfig", "Tools.GameView",
                                               [] { PVGameDatabase::Instance()->Get<CategoryDB>()->PreprocessData(); });
}

// This tool binds nothing, so its step is empty and the loading goes straight on.
std::unique_ptr<BootstrapConfig> MakeDeveloperTestsConfig() {
    return std::make_unique<ContentToolConfig>("DeveloperTestsBootstrapConfig", "Tools.DeveloperTestsScreen", [] {});
}

} // namespace plinkary
