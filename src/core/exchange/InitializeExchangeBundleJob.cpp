/*
 * Builds the exchange manager from the inventory, the file of held grants and the current
 * profile's name, gives it the configured handlers and binds it in the global container. Resuming
 * what an earlier run held comes last, when handlers and binding are both in place.
 */
#include "core/exchange/InitializeExchangeBundleJob.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/saves/GameData.h"
#include "core/saves/SimpleCrypto.h"
#include "core/state/Locator.h"
#include "engine/storage/Folders.h"
#include "foundation/Settings.h"

namespace plinkary {
namespace {

/// Hidden, beside the profiles: it is made at start and then only overwritten.
constexpr std::string_view heldGrantsFileName = ".held-grants";

} // namespace

void InitializeExchangeBundleJob::Execute() {
    const auto config = _gameDatabase->Get<ExchangeBundleConfig>();
    // Null when no game data is registered; the manager then gets an empty profile name.
    const GameData* const saves = Locator<GameData>::Instance();
    const auto manager = std::make_shared<ExchangeManager>(
        GetContainer().ResolveShared<IInventory>(),
        std::make_shared<HeldGrantsFile>(Folders::PersistentData() / heldGrantsFileName,
                                         std::make_shared<SimpleCrypto>(Settings::Get("saveFileKey"))),
        saves ? saves->GetCurrentProfileName() : "");
    for (const auto& handler : config->inputHandlers) {
        // Injected before it is added, so that the manager never holds a handler without its
        // dependencies.
        handler->Inject(GetContainer());
        manager->AddInputHandler(handler);
    }
    for (const auto& handler : config->outputHandlers) {
        handler->Inject(GetContainer());
        manager->AddOutputHandler(handler);
    }
    Container::Global().Bind<IExchangeManager>(manager);
    manager->ResumeHeld();
}

} // namespace plinkary
