#pragma once

#include "round/modes/BaseGameMode.h"
#include "round/modes/GameModeHandler.h"

#include <memory>

namespace plinkary::GameModeHandlerFactory {

/// The handler for exactly that kind of record. Null for a marker record, and for null.
std::unique_ptr<IGameModeHandler> CreateHandler(const GameModePtr& gameMode);

} // namespace plinkary::GameModeHandlerFactory
