#pragma once

#include "engine/driver/Monkey.h"
#include "foundation/json/JsonFwd.h"

#include <iosfwd>

namespace plinkary {

/// The driver's line protocol: one command in, one line of JSON out.
class DriverProtocol {
public:
    DriverProtocol(Driver& driver, std::uint32_t seed) : _driver(driver), _monkey(driver, seed) {}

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
    Monkey _monkey;
};

} // namespace plinkary
