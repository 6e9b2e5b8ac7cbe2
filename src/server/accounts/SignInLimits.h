#pragma once

#include "server/ServerTime.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace plinkary::server {

/// Counts the sign-ins that have not succeeded, per name and per address, so that passphrases cannot be guessed at
/// speed. An attempt counts from its start, so that parallel guesses count too; a success takes its own back.
/// Accounts made are counted per address as well, so that nobody fills the server with new names.
class SignInLimits {
public:
    static constexpr int perName = 5;
    static constexpr int perAddress = 30;
    static constexpr std::chrono::minutes window{15};
    // Many phones may share one address, and the kill test of the server makes 64 players at once.
    static constexpr int signUpsPerAddress = 100;
    static constexpr std::chrono::hours signUpWindow{1};

    /// False when the name or the address has used up its attempts; otherwise counts this one.
    bool TryBegin(const std::string& name, std::string_view address, Instant now);
    void Succeeded(const std::string& name, std::string_view address);
    /// False when the address has made its share of accounts; otherwise counts this one. The game's own process has
    /// no address and only its one player, so it is not limited.
    bool TrySignUp(std::string_view address, Instant now);

private:
    struct Count {
        int attempts = 0;
        Instant since;
    };

    void Sweep(Instant now);
    static Count& Current(std::unordered_map<std::string, Count>& counts, const std::string& key, Instant now,
                          std::chrono::milliseconds length = window);

    std::unordered_map<std::string, Count> _names;
    std::unordered_map<std::string, Count> _addresses;
    std::unordered_map<std::string, Count> _signUps;
    Instant _nextSweep;
};

} // namespace plinkary::server
