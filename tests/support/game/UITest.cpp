#include "support/game/UITest.h"

#include "app/Game.h"
#include "app/scenes/MasterScene.h"
#include "core/events/GameEventManager.h"
#include "engine/storage/Folders.h"
#include "engine/widgets/Translations.h"
#include "foundation/files/Files.h"
#include "ui/layers/UICanvas.h"

namespace plinkary {

UITest::UITest(WindowSize size) : ScreenTest(size) {
    RegisterBehaviours();
    UseLanguage("en");
    Container::Global().Bind<GameEventManager>(&ProcessWide<GameEventManager>());
    SceneManager::Get().Register("Master", InstallUI);
    SceneManager::Get().LoadScene("Master");
    RunFrames();
}

void UITest::Settle() {
    WaitFor("the UI to come to rest", [] { return !Ui().canvas->IsInTransition(); });
}

void UITest::UseLanguage(const std::string& language) {
    std::map<std::string, std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(Folders::ReadOnlyData() / "text")) {
        const Json entries = Json::parse(Files::Read(file.path()));
        for (const auto& [key, entry] : entries.items()) {
            texts[key] = entry.value(language, "");
        }
    }
    Translations::Get().SetTranslator(
        Lifetime::Forever(), [texts](const std::string& key) { return texts.contains(key) ? texts.at(key) : key; });
    Translations::Get().onChanged.Emit();
}

} // namespace plinkary
