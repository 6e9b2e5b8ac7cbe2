/*
 * Checks that CloneAll makes independent copies of a mixed list of bonus records. The list is
 * written to text, copied and then changed in place; the copies must still give the first text and
 * keep their kinds.
 */
#include "round/modes/BonusScores.h"
#include "foundation/json/Serializer.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace plinkary {
namespace {

TEST(BonusScoresTest, CopiesKeepEachRecordsKindAndMembersAndShareNothing) {
    auto combo = std::make_shared<ComboScoreBonus>();
    combo->state = ComboScoreBonus::State::ComboBreak;
    auto precision = std::make_shared<PrecisionBonusScore>();
    precision->ratio = 40;
    // The plain base record and the null at the end are there because a copy has to handle both.
    BonusScoresList list{
        std::make_shared<QuickDrawBonusScores>(), precision, combo, std::make_shared<ArcadeComboBonusScores>(),
        std::make_shared<BaseBonusScores>(),      nullptr};
    // Stops before the last entry, which is null and must not be dereferenced.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        list[i]->answerBonusScores = {{static_cast<int>(i), 10}, {BonusScoreData::wholeRound, 3}};
    }
    const std::string before = Serialize(list);

    const BonusScoresList copies = CloneAll(list);

    ASSERT_EQ(copies.size(), list.size());
    EXPECT_EQ(copies.back(), nullptr);
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const BaseBonusScores& copy = *copies[i];
        const BaseBonusScores& original = *list[i];
        EXPECT_NE(&copy, &original);
        EXPECT_EQ(typeid(copy), typeid(original)) << i;
        // Changed only after copying, so a shared list of bonuses would show up in the comparison
        // at the end.
        list[i]->answerBonusScores.push_back({7, 7});
    }
    precision->ratio = 90;
    combo->state = ComboScoreBonus::State::Combo;
    EXPECT_EQ(Serialize(copies), before);
}

} // namespace
} // namespace plinkary
