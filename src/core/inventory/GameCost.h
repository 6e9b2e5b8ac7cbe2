#pragma once

#include "foundation/json/Record.h"

#include <string>

namespace plinkary {

/// One way to pay: an amount of an item.
struct GameCost {
    PV_RECORD(GameCost, (), id, amount)

    std::string id;
    int amount = 0;
};

} // namespace plinkary
