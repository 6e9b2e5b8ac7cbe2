#pragma once

#include <string>
#include <vector>

namespace plinkary {

/// Tells which frames the picker leaves out: the prizes of tournaments, where the player's language has none.
/// While nothing is bound, every frame is listed.
class IUnavailableFrames {
public:
    virtual ~IUnavailableFrames() = default;
    virtual std::vector<std::string> GetUnavailableFrames() const = 0;
};

} // namespace plinkary
