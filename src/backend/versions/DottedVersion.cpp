/*
 * Splits a version at its dots and compares the numbers from left to right, so that 1.10 is above
 * 1.9.
 */
#include "backend/versions/DottedVersion.h"

#include "engine/device/Device.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"

namespace plinkary {

DottedVersion::DottedVersion(std::string_view version) {
    for (const std::string& part : Split(version, '.')) {
        _numbers.push_back(ParseInt(part).value_or(0));
    }
}

DottedVersion DottedVersion::OfApp() {
    return DottedVersion(Device::Get().appVersion);
}

std::strong_ordering DottedVersion::operator<=>(const DottedVersion& other) const {
    auto mine = _numbers;
    auto theirs = other._numbers;
    // Both copies are padded with zeros to the longer length: 1.2 against 1.2.1 compares {1, 2, 0}
    // with {1, 2, 1} and is less.
    const std::size_t length = std::max(mine.size(), theirs.size());
    mine.resize(length);
    theirs.resize(length);
    return mine <=> theirs;
}

} // namespace plinkary
