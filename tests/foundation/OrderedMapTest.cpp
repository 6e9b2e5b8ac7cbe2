/*
 * Checks that a copied map keeps insertion order and can change without touching its source.
 */
#include "foundation/collections/OrderedMap.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndCopiesAreIndependent) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    auto copy = map;
    // Assigning to a present key keeps its place; an erased key returns at the end.
    copy["z"] = 9;
    copy.erase("a");
    copy.insert_or_assign("a", 4);
    EXPECT_THAT(copy, ElementsAre(Pair("z", 9), Pair("m", 3), Pair("a", 4)));
    EXPECT_THAT(map, ElementsAre(Pair("z", 1), Pair("a", 2), Pair("m", 3)));
}

} // namespace
} // namespace plinkary
