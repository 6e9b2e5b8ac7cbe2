#pragma once

#include <algorithm>
#include <array>

namespace plinkary::BrainCloudCode {

/// The backend's reasons for refusing a social-network credential.
inline constexpr std::array FacebookErrorCodes{500010, 500011, 500012, 500013, 500014};

constexpr bool IsFacebookError(int reasonCode) {
    return std::ranges::count(FacebookErrorCodes, reasonCode) > 0;
}

} // namespace plinkary::BrainCloudCode
