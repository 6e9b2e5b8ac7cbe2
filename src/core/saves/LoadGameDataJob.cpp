#include "core/saves/LoadGameDataJob.h"

#include "core/saves/GameData.h"
#include "core/saves/SimpleCrypto.h"
#include "core/state/Locator.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Settings.h"
#include "foundation/files/Copies.h"

namespace plinkary {
namespace {

/// Hidden, beside the profiles: it is made at start and then only overwritten.
constexpr std::string_view journalFileName = ".journal";

} // namespace

void LoadGameDataJob::OpenJournal() {
    FailedWrites::Get().OpenJournal(Folders::PersistentData() / journalFileName, Folders::PersistentData());
}

void LoadGameDataJob::Execute() {
    SaveLayout::Current() = _layout;
    // The store of an earlier start may live on for a while; what it still writes must not be read stale.
    if (GameData* earlier = Locator<GameData>::Instance()) {
        earlier->FlushSaves();
    }
    Files::RemoveStalePartials(Folders::PersistentData());
    // Before anything is read, so that files written together are read together.
    OpenJournal();
    const auto gameData = std::make_shared<GameData>(std::make_unique<SimpleCrypto>(Settings::Get("saveFileKey")));
    gameData->SetMinimumFramePerSave(1);
    Locator<GameData>::Set(gameData);
    Container::Global().Bind<GameData>(gameData);

    gameData->LoadGlobalData();
    gameData->LoadDefaultProfileData();
}

} // namespace plinkary
