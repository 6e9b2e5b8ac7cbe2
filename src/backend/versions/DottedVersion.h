#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace plinkary {

/// An app version: any count of numbers. A part that is missing or no number counts as 0, so 1.2 equals 1.2.0.
class DottedVersion {
public:
    explicit DottedVersion(std::string_view version);

    /// The version that is installed.
    static DottedVersion OfApp();

    std::strong_ordering operator<=>(const DottedVersion& other) const;
    bool operator==(const DottedVersion& other) const { return *this <=> other == 0; }

private:
    std::vector<int> _numbers;
};

} // namespace plinkary
