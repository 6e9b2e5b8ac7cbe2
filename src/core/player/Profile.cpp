/*
 * Shortens names for display and tests the country code; an empty code does not count as non-US.
 */
#include "core/player/Profile.h"

#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

#include <algorithm>

namespace plinkary {

std::string Profile::GetDisplayName(int maxLength) const {
    // At the default limit of 30, a name of 31 units keeps 27 and gains three dots.
    return Utf16Length(name) <= maxLength ? name : Utf16Substring(name, 0, std::max(maxLength - 3, 0)) + "...";
}

bool Profile::IsNonUS() const {
    return !CountryCode.empty() && !EqualsNoCase(CountryCode, "US");
}

} // namespace plinkary
