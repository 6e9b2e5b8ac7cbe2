#include "core/exchange/InitializeExchangeBundleJob.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeManager.h"
#include "core/exchange/ExchangeTables.h"

namespace plinkary {

void InitializeExchangeBundleJob::Execute() {
    const auto config = _gameDatabase->Get<ExchangeBundleConfig>();
    const auto manager = std::make_shared<ExchangeManager>(GetContainer().ResolveShared<IInventory>());
    for (const auto& handler : config->inputHandlers) {
        handler->Inject(GetContainer());
        manager->AddInputHandler(handler);
    }
    for (const auto& handler : config->outputHandlers) {
        handler->Inject(GetContainer());
        manager->AddOutputHandler(handler);
    }
    Container::Global().Bind<IExchangeManager>(manager);
}

} // namespace plinkary
