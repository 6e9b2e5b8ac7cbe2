/*
 * Builds a user record from the profile and statistic of each configured bot, with one template
 * serving both tables.
 */
#pragma once

#include "backend/players/PlayerSources.h"
#include "core/config/PVGameDatabase.h"
#include "engine/Object.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"

namespace plinkary {

/// Shows the two bot tables to the player directory.
class BotRoster final : public Object, public IBotRoster {
public:
    UserInfoList SimpleBots() const override { return BotsOf<BotConfig>(); }
    UserInfoList AIBots() const override { return BotsOf<BotAIConfig>(); }

private:
    // `Table` needs a `bots` list of pointers to rows with a profile and a statistic. The result
    // is built anew on every call, in table order.
    template <class Table>
    UserInfoList BotsOf() const {
        UserInfoList players;
        for (const auto& bot : _database->Get<Table>()->bots) {
            players.push_back(std::make_shared<UserInfo>(UserInfo{bot->profile, bot->statistic}));
        }
        return players;
    }

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
