/*
 * Brings up the UI manager and the texts over a plain screen test, without booting the game. The
 * constructor binds the texts first, because UseLanguage resolves the localization service from
 * the container, and then loads a scene that installs the UI. Config tables are left out until a
 * test calls BindDatabase.
 */
#include "support/game/UITest.h"

#include "app/ConfigTables.h"
#include "app/Game.h"
#include "app/scenes/MasterScene.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEventManager.h"
#include "core/localization/LanguageTable.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "ui/layers/UICanvas.h"

namespace plinkary {

namespace {

void BindTexts() {
    const std::string texts = Files::Read(Folders::ReadOnlyData() / "database/LanguageTable.json");
    auto& localization = Container::Global().BindNew<LocalizationSystem>();
    Container::Global().Bind<ITextSource>(&localization);
    // The subtypes are registered before the table is read, so that the reader knows them when it
    // meets them.
    LocalizationData::RegisterSubtypes();
    localization.Init(Deserialize<std::shared_ptr<LanguageTable>>(texts, PVGameDatabase::ConfigurationJson));
}

} // namespace

UITest::UITest(WindowSize size) : ScreenTest(size) {
    RegisterBehaviours();
    BindTexts();
    UseLanguage(SystemLanguage::English);
    Container::Global().Bind<GameEventManager>(&ProcessWide<GameEventManager>());
    SceneManager::Get().Register("Master", InstallUI);
    SceneManager::Get().LoadScene("Master");
    RunFrames();
}

void UITest::Settle() {
    // Looks at the canvas as a whole, so a transition of any screen on it holds the test back.
    WaitFor("the UI to come to rest", [] { return !Ui().canvas->IsInTransition(); });
}

void UITest::BindDatabase() {
    const std::string tables = Files::Read(Folders::ReadOnlyData() / "database/PVGameDatabase.json");
    Container::Global().Bind<PVGameDatabase>(PVGameDatabase::ReadBuiltIn(GameDatabaseSchema(), tables));
}

void UITest::UseLanguage(SystemLanguage language) {
    auto& localization = Container::Global().Resolve<LocalizationSystem>();
    localization.currentLanguage = language;
    // Labels already on screen are refreshed too, so a test may switch language halfway.
    localization.RefreshLabels();
}

} // namespace plinkary
