#pragma once

#include "server/ServerTime.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace plinkary::server {

/// Counts the sign-ins that have not succeeded, per name and per address, so that passphrases cannot be guessed at
/// speed. An attempt counts from its start, so that parallel guesses count too; a success takes its own back.
class SignInLimits {
public:
    static constexpr int perName = 5;
    static constexpr int perAddress = 30;
    static constexpr std::chrono::minutes window{15};

    /// False when the name or the address has used up its attempts; otherwise counts this one.
    bool TryBegin(const std::string& name, std::string_view address, Instant now);
    void Succeeded(const std::string& name, std::string_view address);

private:
    struct Count {
        int attempts = 0;
        Instant since;
    };

    static Count& Current(std::unordered_map<std::string, Count>& counts, const std::string& key, Instant now);

    std::unordered_map<std::string, Count> _names;
    std::unordered_map<std::string, Count> _addresses;
    Instant _nextSweep;
};

} // namespace plinkary::server
