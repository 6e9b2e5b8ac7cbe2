#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plinkary {

/// The game's one source of chance; a seed makes a whole run repeatable. Not for secrets (see crypto/Tokens.h).
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when they are equal. A reversed range runs downwards.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    static double Range(double min, double max);
    /// From 0 to 1, both included.
    static float Value();
    /// An index into a list of `count` elements. Throws std::out_of_range for an empty one.
    static std::size_t Index(std::size_t count);

    template <class List>
    static void Shuffle(List& list) {
        for (std::size_t count = std::size(list); count > 1; --count) {
            std::swap(list[count - 1], list[Index(count)]);
        }
    }
};

/// True with the given probability, a fraction from 0 to 1.
bool IsPercentTrigger(float percent);

/// Throws std::out_of_range for an empty list.
template <class List>
typename List::value_type ChooseRandomly(const List& list) {
    return *std::next(list.begin(), static_cast<std::ptrdiff_t>(Random::Index(list.size())));
}

/// Chooses among the elements that are not excluded, or among all when that leaves none.
template <class T>
T ChooseRandomly(const std::vector<T>& list, const std::vector<T>& excludes) {
    std::vector<T> allowed = list;
    std::erase_if(allowed, [&](const T& item) { return std::ranges::find(excludes, item) != excludes.end(); });
    return ChooseRandomly(allowed.empty() ? list : allowed);
}

} // namespace plinkary
