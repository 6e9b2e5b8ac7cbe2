#pragma once

namespace plinkary {

/// What the round screen asks about tournaments. While nothing is bound, their rounds have no power-ups.
class ITournamentRules {
public:
    virtual ~ITournamentRules() = default;

    virtual bool EnablePowerup() const = 0;
};

} // namespace plinkary
