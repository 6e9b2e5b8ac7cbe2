#pragma once

#include "engine/driver/Monkey.h"
#include "foundation/json/JsonFwd.h"

#include <iosfwd>

namespace plinkary {

/// What the game above the engine lends the protocol. An empty one makes its command fail.
struct GameActions {
    /// Restarts the game inside the process, as after a login.
    Callback<> reboot;
    /// Gives the player every item, rank and level. Throws when there is no player yet.
    Callback<> unlockEverything;
    /// Adds what the player holds, as saved and as the running game has it. Runs no frame.
    Callback<Json&> ledger;
};

/// The driver's line protocol: one command in, one line of JSON out.
class DriverProtocol {
public:
    DriverProtocol(Driver& driver, std::uint32_t seed, GameActions actions = {})
        : _driver(driver), _actions(std::move(actions)), _monkey(driver, seed, _actions.reboot) {}

    /// Answers every line that is not blank, until the input ends.
    void Serve(std::istream& input, std::ostream& output);
    /// `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    Json Answer(std::string_view line);

private:
    void Run(std::string_view command, std::string_view argument, Json& answer);
    void Look(Json& answer);
    void Hold(std::string_view argument);
    void RunMonkey(std::string_view steps, Json& answer);

    Driver& _driver;
    GameActions _actions;
    Monkey _monkey;
};

} // namespace plinkary
