#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinkary::PV {

/// A multiplayer version: up to three numbers, read from the start of a text. "1.2.3-beta" is 1.2.3 and "7" is 7.0.0.
class Version {
public:
    Version() = default;
    explicit Version(int major, int minor = 0, int patch = 0) : _major(major), _minor(minor), _patch(patch) {}
    /// 0.0.0 for an unreadable text.
    explicit Version(std::string_view text) : Version(TryParse(text).value_or(Version())) {}

    /// `strict` asks for all three numbers. A number beyond 32 bits makes the text unreadable.
    static std::optional<Version> TryParse(std::string_view text, bool strict = false);
    /// The same, but throws std::invalid_argument.
    static Version Parse(std::string_view text, bool strict = false);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Patch() const { return _patch; }
    std::string ToString() const;
    std::int32_t GetHashCode() const;

    auto operator<=>(const Version&) const = default;

    /// All of these are false when a text is unreadable.
    static bool Equals(const Version& version, std::string_view text) { return TryParse(text) == version; }
    static bool Equals(std::string_view a, std::string_view b) { return Compare(a, b) == 0; }
    static bool Greater(std::string_view a, std::string_view b) { return Compare(a, b) > 0; }
    static bool GreaterOrEqual(std::string_view a, std::string_view b) { return Compare(a, b) >= 0; }
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
    static bool LessOrEqual(std::string_view a, std::string_view b) { return Compare(a, b) <= 0; }

private:
    static std::partial_ordering Compare(std::string_view a, std::string_view b);

    int _major = 0;
    int _minor = 0;
    int _patch = 0;
};

} // namespace plinkary::PV
