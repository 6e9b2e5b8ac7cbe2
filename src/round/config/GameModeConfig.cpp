/*
 * Serialises the whole table to JSON and logs it at info level.
 */
#include "round/config/GameModeConfig.h"

#include "foundation/Log.h"
#include "foundation/json/JsonExtensions.h"

namespace plinkary {

void GameModeConfig::LogAsJson() const {
    Log::Info(JsonExtensions::ToJson(*this));
}

} // namespace plinkary
