/*
 * Tries candidates one at a time until one is ready, taking them from the front or by a weighted
 * draw. Each one that is not ready leaves the list, so none is asked twice and the loop must end.
 */
#include "monetisation/ads/sources/AdSourceChoice.h"

#include "foundation/Random.h"

#include <limits>

namespace plinkary {
namespace {

/// A source without weight is drawn only when no other is left.
double WeightOf(const AdsSource& source) {
    return source.weight == 0 ? std::numeric_limits<float>::denorm_min() : source.weight;
}

std::vector<AdsSource>::iterator Draw(std::vector<AdsSource>& candidates) {
    double total = 0;
    for (const AdsSource& source : candidates) {
        total += WeightOf(source);
    }
    double left = Random::Range(0.0, total);
    for (auto source = candidates.begin(); source != candidates.end(); ++source) {
        left -= WeightOf(*source);
        if (left <= 0) {
            return source;
        }
    }
    // Covers a remainder that rounding leaves just above zero after the last source.
    return candidates.begin();
}

} // namespace

std::optional<AdsSource> ChooseAdSource(std::vector<AdsSource> candidates, ShowingMethod method,
                                        const std::function<bool(const AdsSource&)>& isReady) {
    if (method != ShowingMethod::Sequence && method != ShowingMethod::Randomize) {
        return std::nullopt;
    }
    while (!candidates.empty()) {
        const auto next = method == ShowingMethod::Randomize ? Draw(candidates) : candidates.begin();
        if (isReady(*next)) {
            return *next;
        }
        // Erasing invalidates the iterator, so each turn picks a new one, and a later draw uses
        // the total of what is left.
        candidates.erase(next);
    }
    return std::nullopt;
}

} // namespace plinkary
