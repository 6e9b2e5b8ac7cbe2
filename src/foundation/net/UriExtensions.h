#pragma once

#include "foundation/collections/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

/// Query strings, of web addresses and of deep links alike.
namespace plinkary::UriExtensions {

/// The values under each name; a piece without a name is under the empty name.
using QueryValues = OrderedMap<std::string, std::vector<std::string>>;

/// `query` comes without its '?'. A named value is split at its commas; a piece without a name is kept whole.
QueryValues ParseQueryString(std::string_view query);
std::string AddParameter(std::string_view target, std::string_view name, std::string_view value, bool escapeValue);

} // namespace plinkary::UriExtensions
