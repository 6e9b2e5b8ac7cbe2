/*
 * Chooses a handler by the dynamic type of a mode's record. A table built on the first call maps
 * each record type to a function that makes its handler, and later calls only look it up.
 */
#include "round/modes/GameModeHandlerFactory.h"

#include "round/modes/handlers/ArcadeComboBonusModeHandler.h"
#include "round/modes/handlers/ComboBonusModeHandler.h"
#include "round/modes/handlers/DebugWordToolHandler.h"
#include "round/modes/handlers/LetterModeHandlers.h"
#include "round/modes/handlers/PrecisionBonusModehandler.h"
#include "round/modes/handlers/QuickDrawModeHandler.h"
#include "round/modes/handlers/ScoringModeHandler.h"
#include "round/modes/handlers/TimeTrialModeHandler.h"

#include <map>
#include <typeindex>

namespace plinkary::GameModeHandlerFactory {
namespace {

using Maker = std::unique_ptr<IGameModeHandler> (*)(const GameModePtr&);

// The key comes from the handler's own `ModeType`, so the key and the cast below cannot disagree.
template <class Handler>
std::pair<const std::type_index, Maker> EntryFor() {
    using Mode = typename Handler::ModeType;
    return {typeid(Mode), [](const GameModePtr& mode) -> std::unique_ptr<IGameModeHandler> {
                // The static cast relies on the lookup having matched the exact type. The handler
                // shares the record instead of copying it.
                return std::make_unique<Handler>(std::static_pointer_cast<Mode>(mode));
            }};
}

} // namespace

std::unique_ptr<IGameModeHandler> CreateHandler(const GameModePtr& gameMode) {
    static const std::map<std::type_index, Maker> gameModeHandlers{
        EntryFor<ScoringModeHandler>(),
        EntryFor<TimeTrialModeHandler>(),
        EntryFor<DebugWordToolHandler>(),
        EntryFor<QuickDrawModeHandler>(),
        EntryFor<PrecisionBonusModehandler>(),
        EntryFor<ComboBonusModeHandler>(),
        EntryFor<ArcadeComboBonusModeHandler>(),
        EntryFor<LetterBonusModeHandler>(),
        EntryFor<FreeStyleLetterRoundModeHandler>(),
        EntryFor<FreeStyleLetterRoundWordListModeHandler>(),
    };
    if (!gameMode) {
        return nullptr;
    }
    const BaseGameMode& record = *gameMode;
    // `typeid` of the reference gives the derived type; that of the pointer would name
    // `shared_ptr`. A `FreeStyleLetterRoundMode` therefore never falls back to the entry of its
    // base `LetterRoundBonusMode`.
    const auto entry = gameModeHandlers.find(typeid(record));
    return entry == gameModeHandlers.end() ? nullptr : entry->second(gameMode);
}

} // namespace plinkary::GameModeHandlerFactory
