/*
 * Pins numeric results: the easing curve behind each number, sums beyond 64 bits, angles that wrap
 * at a full turn, and the long and short forms of colours.
 */
#include "foundation/math/BigSum.h"
#include "foundation/math/Color.h"
#include "foundation/math/Easing.h"
#include "foundation/math/MathLib.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

TEST(Easing, EachNumberSelectsItsCurve) {
    // The last entry is for an unknown function.
    const float atThreeQuarters[] = {0.75f,   0.9239f, 0.6173f, 0.8536f, 0.7071f, 0.5625f, 0.9375f,
                                     0.875f,  0.4219f, 0.9844f, 0.9375f, 0.3164f, 0.9961f, 0.9688f,
                                     0.2373f, 0.9990f, 0.9844f, 1,       0.75f};
    for (int index = 0; index < std::ssize(atThreeQuarters); ++index) {
        // The curve runs from 10 to 12, so a table entry of 0.5625 stands for 10 + 2 * 0.5625 =
        // 11.125.
        const float value = sys::Tween::Interpolate(sys::Tween::TWEEN_FUNCTION(index), 10, 12, 0.75f);
        EXPECT_NEAR(value, 10 + 2 * atThreeQuarters[index], 0.001) << index;
    }
}

TEST(BigSum, GoesPastEverySixtyFourBitLimit) {
    const BigInteger large = std::numeric_limits<std::uint64_t>::max();
    // Twice 18446744073709551615 plus 1; the sum below is the same limit plus 2 minus 5.
    EXPECT_EQ(Sum(1, {large, large}).str(), "36893488147419103231");
    EXPECT_EQ(Sum(-5, {{"a", 2}, {"b", large}}).str(), "18446744073709551612");
}

TEST(MathLib, AnglesGoTheShortWayRound) {
    EXPECT_FLOAT_EQ(MathLib::GetLargeAngle({0, 0}, {0, -1}), 3 * MathLib::PI_OVER_2);
    Vector3 angles{350, 10, 0};
    Vector3 velocity;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity carries over between frames. 120 frames make 2 seconds, ten times the
        // smoothing time, which is long enough to settle.
        angles = MathLib::SmoothDampEuler(angles, {10, 350, 0}, velocity, Seconds(0.2), Seconds(1.0 / 60));
    }
    // The turn from 350 to 10 goes up by 20 to 370, and the result is not wrapped back.
    EXPECT_TRUE(MathLib::ApproximatelyEquals(angles, {370, -10, 0}));
}

TEST(Color, ReadsHexadecimalForms) {
    EXPECT_EQ(Color::TryParse("#4b3fd980").value().ToHexRgba(), "4B3FD980");
    EXPECT_EQ(Color::TryParse("F80"), Color::FromRgb(0xFF8800));
    EXPECT_FALSE(Color::TryParse("#12345G"));
}

} // namespace
} // namespace plinkary
