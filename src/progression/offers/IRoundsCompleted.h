#pragma once

namespace plinkary {

/// How many rounds the player has finished, as first-time tracking counts them. While nothing is bound, none.
class IRoundsCompleted {
public:
    virtual ~IRoundsCompleted() = default;

    virtual int RoundsCompleted() const = 0;
};

} // namespace plinkary
