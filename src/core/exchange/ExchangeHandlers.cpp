/*
 * Carries out the two halves of an exchange: input handlers take the cost and answer through a
 * callback, and output handlers roll the rewards and put them in the inventory. ExchangeManager
 * picks the handlers and calls the output only after the input has succeeded. The handlers shown
 * here answer before Process returns.
 */
#include "core/exchange/ExchangeHandlers.h"

#include "core/exchange/RewardDraw.h"
#include "engine/injection/Container.h"
#include "foundation/json/Serializer.h"

namespace plinkary {

void BaseExchangeHandler::Inject(const Container& container) {
    _inventory = container.ResolveShared<IInventory>();
}

void BaseExchangeInputHandler::RegisterSubtypes() {
    RegisterSubtype<FreeExchangeInputHandler>("Game.FreeExchangeInputHandler");
    RegisterSubtype<GameItemExchangeInputHandler>("Game.GameItemExchangeInputHandler");
}

bool BaseExchangeInputHandler::CanProcess(const ExchangeInfo& exchangeInfo) const {
    // Types are compared by name, so two separate records of the same name match. An exchange or a
    // handler without a type matches nothing.
    return exchangeInfo.exchangeType && _handleType && exchangeInfo.exchangeType->name == _handleType->name;
}

void FreeExchangeInputHandler::Process(const ExchangeInfo&, Callback<const ExchangeInputResult&> onResult,
                                       const InventoryUpdateSource&) {
    onResult({.success = true});
}

void GameItemExchangeInputHandler::Process(const ExchangeInfo& exchangeInfo,
                                           Callback<const ExchangeInputResult&> onResult,
                                           const InventoryUpdateSource& source) {
    const std::vector<ExchangeItemInfo>& cost = exchangeInfo.input.inputItemList;
    // The whole cost is checked before anything is removed, so a refusal leaves the inventory as
    // it was. It also makes sure that each itemInfo used below is set.
    if (!CanAfford(cost)) {
        onResult({.success = false, .errorCode = 1, .message = "Not enought item"});
        return;
    }
    for (const ExchangeItemInfo& entry : cost) {
        _inventory->Remove(entry.itemInfo->id, entry.quantity, source);
    }
    onResult({.success = true});
}

bool GameItemExchangeInputHandler::CanAfford(const std::vector<ExchangeItemInfo>& cost) const {
    std::map<std::string, std::int64_t> totals;
    for (const ExchangeItemInfo& entry : cost) {
        if (!entry.itemInfo) {
            return false;
        }
        // Adds up entries for the same item: with 5 held, costs of 3 and 4 pass one by one, but
        // the total of 7 is refused. A negative quantity counts as zero and cannot offset another
        // entry.
        std::int64_t& total = totals[entry.itemInfo->id];
        total += std::max(entry.quantity, 0);
        if (total > _inventory->GetItemQuantity(entry.itemInfo->id)) {
            return false;
        }
    }
    return true;
}

void BaseExchangeOutputHandler::RegisterSubtypes() {
    RegisterSubtype<RewardBundleOutputHandler>("Kelvane2.RewardBundleOutputHandler");
}

bool RewardBundleOutputHandler::Process(const ExchangeQueueData& request) {
    RewardDraw draw(*_inventory, request.source);
    for (const auto& tier : request.exchangeInfo->output.rewards) {
        if (tier) {
            draw.Roll(*tier);
        }
    }
    if (request.autoSave && !SaveGrant(*_inventory, request)) {
        // ExchangeManager catches this and takes the rolled goods back, so onCompleted must not
        // have been called yet.
        throw GrantNotSaved();
    }
    request.onCompleted({request.exchangeInfo, draw.Received()});
    return true;
}

} // namespace plinkary
