#pragma once

#include "monetisation/ads/pacing/AdsRegistryConfig.h"

#include <functional>

namespace plinkary {

/// The source to show an ad from: the first that is ready, or one drawn by weight. Nothing when none is ready.
std::optional<AdsSource> ChooseAdSource(std::vector<AdsSource> candidates, ShowingMethod method,
                                        const std::function<bool(const AdsSource&)>& isReady);

} // namespace plinkary
