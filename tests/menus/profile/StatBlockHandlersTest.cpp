/*
 * Checks the number formatting and fill times of the statistic blocks with plain calls, without a
 * running game.
 */
#include "menus/profile/StatBlockHandlers.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(StatBlockHandlers, NumbersShowAsCountsAveragesOrAPlaceholder) {
    EXPECT_EQ(AmountHandler::DisplayNumber(12), "12");
    // Fractions get one decimal and at least two digits before the point.
    EXPECT_EQ(AmountHandler::DisplayNumber(5.5f), "05.5");
    EXPECT_EQ(AmountHandler::DisplayNumber(123.25f), "123.3");
    EXPECT_EQ(AmountHandler::DisplayNumber({}), "XXXX");
}

TEST(StatBlockHandlers, RatiosAreTruncatedPercentsThatFillInProportion) {
    const std::vector<std::pair<float, std::string>> cases{{0, "00%"},     {0.07f, "07%"},  {0.5f, "50%"},
                                                           {0.75f, "75%"}, {0.999f, "99%"}, {1, "100%"}};
    for (const auto& [ratio, text] : cases) {
        EXPECT_EQ(RatioHandler::PercentText(ratio), text) << ratio;
    }
    // 1.125 is 0.75 of the 1.5 that a full ratio takes.
    EXPECT_DOUBLE_EQ(RatioHandler::FillTime(0.75f).count(), 1.125);
}

} // namespace
} // namespace plinkary
