/*
 * Checks which topics a player follows and which categories the game offers next, using a small
 * category table in place of the real one. SetUp fills the table, clears the follow record and
 * raises a login event, after which CategoriesSystem has built its lists from the new data. From
 * there the tests change the player's records, or raise a game event, and ask the system again.
 * The language matters throughout, since the IDs beginning with ID_ are offered in English and
 * FR_1 in French.
 */
#include "round/topics/CategoriesSystem.h"

#include "content/localization/LocalizationSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserCategory.h"
#include "foundation/json/Serializer.h"
#include "round/statistics/UserStatisticTracking.h"
#include "round/topics/CategoryRandom.h"
#include "round/topics/FollowedCategorieUserData.h"
#include "round/topics/FollowedCategoryConfig.h"
#include "round/topics/IVersionedCategories.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using Change = CategoriesSystem::FollowChange;

struct CategoriesSystemTest : BootedGameTest {
    void SetUp() override {
        BootedGameTest::SetUp();
        // The topics cover the cases that follow: a, b and c are free, one has a price and one is
        // disabled. ID_3 carries the US flag, which some queries leave out.
        Populate(Table<CategoryDB>(), R"({"categories": [
            {"id": "ID_1", "topic": "b"}, {"id": "ID_2", "topic": "b"}, {"id": "ID_3", "topic": "b", "isUS": true},
            {"id": "FR_1", "topic": "c"}],
            "topics": [{"id": "a"}, {"id": "b", "name": {"en": "Zoo"}}, {"id": "c", "name": {"en": "école"}},
                       {"id": "paid", "price": 5}, {"id": "retired", "disable": true}]})");
        // Table, cap and record have to be in place before the event below, because the first test
        // expects the finished follow list without calling anything else.
        Table<FollowedCategoryConfig>().maxFollowedCategory = 2;
        Record<FollowedCategorieUserData>() = {};
        Service<GameEventManager>().Track(GameEvent::Button::Facebook_Login);
    }

    CategoriesSystem& System() { return Service<CategoriesSystem>(); }
    void MarkPlayed(const std::string& id) {
        Record<UserCategory>().AddCategoryToPlayedList(id, UserCategory::GameMode::Vorn);
    }
};

TEST_F(CategoriesSystemTest, ANewPlayerFollowsTheLastFreeTopicsAndTheCapDropsTheOldest) {
    // The cap of two is filled from the end of the free topics, leaving a unfollowed. The disabled
    // topic appears in none of the three lists.
    EXPECT_THAT(System().GetTopicsFollowed(), ElementsAre("c", "b"));
    EXPECT_THAT(System().GetTopicsUnFollowed(), ElementsAre("a"));
    EXPECT_THAT(System().GetTopicsLocked(), ElementsAre("paid"));

    EXPECT_FALSE(System().UnlockTopic("unknown"));
    EXPECT_TRUE(System().UnlockTopic("paid"));
    // A change names the topic now followed and the one dropped. Following c again drops nothing,
    // while a third topic exceeds the cap and pushes out b.
    EXPECT_EQ(System().FollowTopic("c", true), (Change{"c", ""}));
    EXPECT_EQ(System().FollowTopic("paid", true), (Change{"paid", "b"}));
    EXPECT_EQ(System().FollowTopic("c", false), (Change{"", "c"}));

    // The reboot reads the record back from storage, so this proves that the changes were saved.
    // The topic food is not in the table above and has joined the unlocked ones by then.
    Reboot();
    EXPECT_THAT(Record<FollowedCategorieUserData>().FollowedTopics, ElementsAre("paid"));
    EXPECT_THAT(Record<FollowedCategorieUserData>().UnlockedTopics, testing::IsSupersetOf({"paid", "food"}));
}

// Three rounds make a cycle, as the table has three English categories. A repeat within a cycle
// would leave fewer than three in the set, and FR_1 must not turn up at all.
TEST_F(CategoriesSystemTest, EveryCategoryIsMetOnceBeforeAnyComesAgain) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> met;
        for (int round = 0; round < 3; ++round) {
            const auto category = CategoryRandom::GetRandomCategory(&Service<LocalizationSystem>(), Table<CategoryDB>(),
                                                                    Record<UserCategory>(), false);
            met.insert(category->id);
            // The choice rests on the played list, so each pick has to be recorded before the next
            // one is made.
            MarkPlayed(category->id);
        }
        EXPECT_THAT(met, ElementsAre("ID_1", "ID_2", "ID_3"));
    }
    EXPECT_FALSE(
        CategoryRandom::GetRandomCategoryWithLetter(nullptr, Table<CategoryDB>(), Record<UserCategory>(), false));
}

TEST_F(CategoriesSystemTest, PrefersWhatWasPlayedLeast) {
    MarkPlayed("ID_1");
    // ID_1 was played once and the other two not at all, so only those two are least played. With
    // true, the flagged ID_3 is left out as well.
    EXPECT_THAT(System().FindLeastPlayedCategoriesByTopic("b", false), ElementsAre("ID_2", "ID_3"));
    EXPECT_THAT(System().FindLeastPlayedCategoriesByTopic("b", true), ElementsAre("ID_2"));
    EXPECT_THAT(System().FindLeastPlayedCategoriesByTopic("c", true), ElementsAre());
    // Topic b already has a played category, while c has none.
    EXPECT_EQ(System().SelectYetPlayedTopic(), "c");
}

TEST_F(CategoriesSystemTest, ProgressIsRecountedAfterARoundInTheTopic) {
    // Asking before anything was played makes sure that the later value comes from a recount and
    // not from a first calculation.
    EXPECT_EQ(System().GetTopicProgress("b"), 0);
    Record<UserStatisticTracking>().TopicIncreasePlayedTimes("ID_2");
    Service<GameEventManager>().Track(GameEvent::Game::Complete_Round, NewMatch("ID_2"));
    // One of the three categories in b has been played. Topic c keeps its 0.
    EXPECT_FLOAT_EQ(System().GetTopicProgress("b"), 1.0f / 3);
    EXPECT_EQ(System().GetTopicProgress("c"), 0);
}

TEST_F(CategoriesSystemTest, APinnedVersionOffersItsOwnListInTheDefaultLanguageIfNeedBe) {
    struct Versions : IVersionedCategories {
        // An empty optional means that the version is not pinned and the whole table applies. This
        // differs from a pinned version with an empty list.
        std::optional<std::vector<std::string>> CategoriesOfVersion(const std::string& version) const override {
            return version == "old" ? std::optional(CategoriesSystem::Ids{"ID_2", "ID_3", "ID_GONE"}) : std::nullopt;
        }
    };
    Container::Global().Bind<IVersionedCategories>(std::make_shared<Versions>());
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    // The pinned list has nothing in French, so English is used. ID_GONE is not in the table and
    // ID_3 is flagged, which leaves ID_2.
    EXPECT_THAT(System().GetAvailableCategoriesByVersion("old", true), ElementsAre("ID_2"));
    EXPECT_THAT(System().GetAvailableCategoriesByVersion("new", true), ElementsAre("FR_1"));
}

} // namespace
} // namespace plinkary
