#pragma once

#include "foundation/collections/OrderedMap.h"

#include <string>
#include <string_view>

namespace plinkary {

using LinkParams = OrderedMap<std::string, std::string>;

/// The parameter part of a link: keys as they are, values form-encoded.
namespace UriHelper {

/// Reads what follows "redirect?", or else the first "?", or else "://". A malformed pair is dropped, and the last
/// value of a repeated key wins.
LinkParams GetParams(std::string_view uri);
std::string JoinParams(const LinkParams& params);

} // namespace UriHelper

} // namespace plinkary
