/*
 * Reads up to three numbers with one pattern and reports bad text by an exception, which
 * `TryParse` turns into an empty result. The text comparisons build on that.
 */
#include "backend/versions/Version.h"

#include "foundation/text/Numbers.h"
#include "foundation/text/Regex.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plinkary::PV {

std::optional<Version> Version::TryParse(std::string_view text, bool strict) {
    try {
        return Parse(text, strict);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

Version Version::Parse(std::string_view text, bool strict) {
    static const Regex pattern(R"(^(\d+)(?>\.(\d+))?(?>\.(\d+))?)");
    const auto match = pattern.Match(text);
    const auto number = [&](std::size_t group, std::string_view name) {
        // An empty group means that the number was left out, which is 0 unless `strict` is set.
        // "1.2" gives a patch of 0, or throws in strict mode.
        if (match && match->groups.at(group).empty()) {
            if (strict) {
                throw std::invalid_argument(fmt::format("Invalid version (no {} version given in strict mode)", name));
            }
            return 0;
        }
        const auto value = match ? ParseInt(match->groups.at(group)) : std::nullopt;
        if (!value) {
            throw std::invalid_argument(fmt::format("Invalid version '{}'.", text));
        }
        return *value;
    };
    return Version{number(1, "major"), number(2, "minor"), number(3, "patch")};
}

std::string Version::ToString() const {
    return fmt::format("{}.{}.{}", _major, _minor, _patch);
}

std::int32_t Version::GetHashCode() const {
    // Unsigned, so that overflow wraps instead of being undefined. For 1.2.3 the steps give 1, 399
    // and 158400.
    std::uint32_t hash = 0;
    for (const int part : {_major, _minor, _patch}) {
        hash = (hash * 397) ^ static_cast<std::uint32_t>(part);
    }
    return static_cast<std::int32_t>(hash);
}

std::partial_ordering Version::Compare(std::string_view a, std::string_view b) {
    const auto first = TryParse(a);
    const auto second = TryParse(b);
    // Unordered makes every comparison with 0 false except inequality.
    return first && second ? *first <=> *second : std::partial_ordering::unordered;
}

} // namespace plinkary::PV
