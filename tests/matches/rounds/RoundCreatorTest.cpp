/*
 * Checks which category RoundCreator picks for a match's next round, when it refuses to add one,
 * and when a new round leads to a save. The fixture starts from a match without rounds and counts
 * the OnRoundCreated signals. Tests steer the pick by editing the shared configs and the match,
 * then let PlayRounds alternate NewRound with FinishRound, because a round left unfinished blocks
 * the next one.
 */
#include "matches/rounds/RoundCreator.h"

#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "round/categories/CategoryDB.h"
#include "round/match/MatchEvents.h"
#include "round/match/UserMatch.h"
#include "round/topics/CategoriesSystem.h"
#include "round/tutorial/FTUEConfig.h"
#include "support/game/RoundRulesTest.h"

#include <atomic>

namespace plinkary {
namespace {

using testing::ElementsAre;

class RoundCreatorTest : public RoundRulesTest {
protected:
    RoundCreatorTest() {
        AddCategory("ID_b", {"Bear"}, "b");
        match->rounds.clear();
        MatchEvents::Get().OnRoundCreated.Connect(this, [this] { ++announced; });
    }

    std::vector<std::string> PlayRounds(int count) {
        std::vector<std::string> categories;
        // Stops early when NewRound refuses, so the result can be shorter than `count`; callers
        // use that to find where a match ends.
        while (std::ssize(categories) < count && creator.NewRound(*match)) {
            categories.push_back(match->LastRound()->categoryId);
            FinishRound();
        }
        return categories;
    }

    // Gives each topic exactly one category, so the category picked tells which topic it came
    // from: "food" yields "ID_food".
    void AddTopic(const std::string& id) {
        Config<CategoryDB>().topics.emplace_back(std::make_shared<Topic>())->id = id;
        AddCategory("ID_" + id, {"Thing"}).topic = id;
    }

    RoundCreator creator;
    int announced = 0;
};

TEST_F(RoundCreatorTest, OnlyTheBonusRoundOfFiveHasALetterCategory) {
    // Six rounds are asked for and five come back, the third being the bonus round.
    EXPECT_THAT(PlayRounds(6), ElementsAre("ID_animals", "ID_animals", "ID_b", "ID_animals", "ID_animals"));
    EXPECT_EQ(announced, 5);

    Config<CategoryDB>().GetCategoryById("ID_b")->enable = false;
    // Cutting back to two rounds makes the next one the third again; with the letter category
    // disabled, the bonus round falls back to an ordinary category.
    match->rounds.resize(2);
    EXPECT_THAT(PlayRounds(1), ElementsAre("ID_animals"));
}

TEST_F(RoundCreatorTest, AddsNothingToAnUnfinishedRoundOrWithoutCategories) {
    Config<CategoryDB>().categories[0]->enable = false;
    EXPECT_FALSE(creator.NewRound(*match));
    match->NewRound("ID_b");
    // Enabled again so that the unfinished round is the only reason left to refuse.
    Config<CategoryDB>().categories[0]->enable = true;
    EXPECT_FALSE(creator.NewRound(*match));

    EXPECT_EQ(match->rounds.size(), 1u);
    EXPECT_TRUE(match->playerInfos.empty());
    EXPECT_EQ(announced, 0);
}

TEST_F(RoundCreatorTest, TheTutorialOutranksTheBonusRoundAndSkipsWhatTheMatchHasHad) {
    for (const std::string id : {"ID_1", "ID_2", "ID_3"}) {
        // Disabled categories are out of the ordinary pick, so they can only come from the
        // tutorial's list.
        AddCategory(id, {"Thing"}).enable = false;
        Config<FTUEConfig>().initalCategories.push_back(id);
    }
    RunFrame();
    match->NewRound("ID_2");
    FinishRound();
    EXPECT_THAT(PlayRounds(3), ElementsAre("ID_1", "ID_3", "ID_animals"));
}

TEST_F(RoundCreatorTest, ATopicMatchMovesFromItsTopicToTheFollowedOnesAndElseToAnyCategory) {
    AddTopic("food");
    AddTopic("sport");
    auto& topics = Container::Global().Resolve<CategoriesSystem>();
    topics.FollowTopic("sport", true);
    match->topicId = "food";

    EXPECT_THAT(PlayRounds(2), ElementsAre("ID_food", "ID_sport"));
    EXPECT_EQ(match->LastRound()->topicId, "sport");
    EXPECT_THAT(match->FindPlayerInfo("me")->topicPool, ElementsAre("sport"));

    // With nothing followed, the third round takes any category but the letter one, even though it
    // is the bonus round's place.
    topics.FollowTopic("sport", false);
    EXPECT_THAT(PlayRounds(1), ElementsAre(testing::Ne("ID_b")));
    EXPECT_EQ(match->LastRound()->topicId, "");
    EXPECT_EQ(announced, 0);
}

// A bot's turn and a match being made open rounds on copies that their callers store and save.
TEST_F(RoundCreatorTest, OnlyARoundOfAStoredMatchSavesTheMatches) {
    std::atomic<int> replaced = 0;
    // Counts the renames and returns false so that the file operations still go ahead.
    const Files::ScopedFault counting([&](Files::Operation operation, const std::filesystem::path&) {
        replaced += operation == Files::Operation::Rename;
        return false;
    });
    ASSERT_TRUE(creator.NewRound(*match));
    EXPECT_EQ(replaced, 0);

    Record<UserMatch>().matches.push_back(match);
    FinishRound();
    ASSERT_TRUE(creator.NewRound(*match));
    // The write may still be running when NewRound returns, so the count and the reload have to
    // wait for it.
    FailedWrites::Get().WaitForWrites();
    EXPECT_GT(replaced, 0);
    Reload();
    ASSERT_EQ(Record<UserMatch>().matches.size(), 1u);
    EXPECT_EQ(Record<UserMatch>().matches.front()->rounds.size(), 2u);
}

} // namespace
} // namespace plinkary
