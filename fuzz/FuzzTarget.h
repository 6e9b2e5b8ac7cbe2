#pragma once

// What the fuzz programs share: one fixture for all inputs, and the reading of the inputs that are lines of text.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace plinkary::fuzz {

/// The program's one fixture. LLVMFuzzerInitialize makes it, so that no input pays for the set-up.
template <class Fixture>
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

/// Takes one line, and its line break, off the front of `text`.
inline std::string_view NextLine(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    return line;
}

/// The parameters whose keys can come back from a link: keys go into one as they are.
template <class Params>
Params PlainParams(const Params& params) {
    Params plain;
    for (const auto& [key, value] : params) {
        if (!key.empty() && std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
            plain[key] = value;
        }
    }
    return plain;
}

} // namespace plinkary::fuzz
