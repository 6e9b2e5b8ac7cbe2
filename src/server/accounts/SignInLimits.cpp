/*
 * Counts attempts by name and by address, and sign-ups by address, each in its own map. A count
 * runs in a fixed window that opens with its first use and starts again from 0 once the window is
 * over. The maps have no lock of their own; the sign-in operations reach them under the
 * dispatcher's mutex.
 */
#include "server/accounts/SignInLimits.h"

namespace plinkary::server {

void SignInLimits::Sweep(Instant now) {
    if (now >= _nextSweep) {
        for (auto* counts : {&_names, &_addresses}) {
            std::erase_if(*counts, [now](const auto& entry) { return entry.second.since + window <= now; });
        }
        std::erase_if(_signUps, [now](const auto& entry) { return entry.second.since + signUpWindow <= now; });
        _nextSweep = now + window;
    }
}

bool SignInLimits::TryBegin(const std::string& name, std::string_view address, Instant now) {
    Sweep(now);
    Count& byAddress = Current(_addresses, std::string(address), now);
    if (byAddress.attempts >= perAddress) {
        return false;
    }
    Count& byName = Current(_names, name, now);
    if (byName.attempts >= perName) {
        return false;
    }
    // Both counts go up only after both checks have passed, so a refused attempt uses up neither.
    ++byName.attempts;
    ++byAddress.attempts;
    return true;
}

void SignInLimits::Succeeded(const std::string& name, std::string_view address) {
    _names.erase(name);
    // The address's window may have ended between the start and the success, leaving no entry or a
    // count of 0. Without this check the count could drop below 0 and allow extra attempts.
    if (const auto found = _addresses.find(std::string(address));
        found != _addresses.end() && found->second.attempts > 0) {
        --found->second.attempts;
    }
}

bool SignInLimits::TrySignUp(std::string_view address, Instant now) {
    if (address.empty()) {
        return true;
    }
    Sweep(now);
    Count& count = Current(_signUps, std::string(address), now, signUpWindow);
    if (count.attempts >= signUpsPerAddress) {
        return false;
    }
    ++count.attempts;
    return true;
}

SignInLimits::Count& SignInLimits::Current(std::unordered_map<std::string, Count>& counts, const std::string& key,
                                           Instant now, std::chrono::milliseconds length) {
    Count& count = counts[key];
    // The end no longer belongs to the window: a 15-minute count begun at 12:00 starts afresh at
    // 12:15 exactly.
    if (count.since + length <= now) {
        count = {.attempts = 0, .since = now};
    }
    return count;
}

} // namespace plinkary::server
