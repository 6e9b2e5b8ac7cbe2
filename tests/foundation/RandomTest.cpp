/*
 * Collects 200 draws from a fixed seed into a set, which shows both that the expected values turn
 * up and that no others do.
 */
#include "foundation/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace plinkary {
namespace {

template <class Draw>
std::set<int> Outcomes(Draw draw) {
    Random::Seed(1);
    std::set<int> outcomes;
    for (int i = 0; i < 200; ++i) {
        outcomes.insert(draw());
    }
    return outcomes;
}

TEST(Random, IntegerRangesLeaveOutTheirEndAndSeedsRepeat) {
    EXPECT_EQ(Outcomes([] { return Random::Range(-1, 2); }), (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Outcomes([] { return Random::Range(3, 3); }), std::set{3});
    // The width of this range, 2^32 - 1, does not fit in a signed 32-bit integer.
    const auto wide = [] { return Random::Range(INT32_MIN, INT32_MAX); };
    EXPECT_EQ(Outcomes(wide), Outcomes(wide));
}

TEST(Random, ExclusionsGiveWayWhenNothingIsLeft) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(Outcomes([&] { return ChooseRandomly(list, {2}); }), (std::set{1, 3}));
    EXPECT_EQ(Outcomes([&] { return ChooseRandomly(list, list); }), (std::set{1, 2, 3}));
    EXPECT_THROW(ChooseRandomly(std::vector<int>()), std::out_of_range);
}

} // namespace
} // namespace plinkary
