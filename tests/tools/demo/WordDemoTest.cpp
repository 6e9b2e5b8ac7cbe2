/*
 * Boots the game with the demo tool selected and plays one word round through its widgets. The
 * engine behind the view is read only to learn which category was picked, so that a real answer
 * can be typed.
 */
#include "support/game/GameTest.h"
#include "tools/demo/GameView.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

class WordDemoTest : public GameTest {
protected:
    WordDemoTest() { options.tool = "demo"; }

    const WordEngine& Engine() { return Service<UIManager>().FindPresent<GameView>().at(0)->GetEngine(); }
};

TEST_F(WordDemoTest, ShowsEachInputOnceAndScoresTheRarities) {
    Boot();
    ExpectUi("Tools.GameView");
    const CategoryPtr category = Engine().GetCategory();
    ASSERT_TRUE(category);
    EXPECT_EQ(TextOf("categoryName"), category->PublicName());

    Tap("input");
    Enter("qqqzzz");
    // Without its surrounding blanks this repeats the previous input, so it adds no second row.
    Enter("  qqqzzz ");
    Enter(category->answers[0].answer);
    EXPECT_EQ(TextsOf("answerTitle"), (std::vector<std::string>{"qqqzzz", category->answers[0].answer}));
    EXPECT_EQ(TextsOf("answerState"), (std::vector<std::string>{"incorrect", "correct"}));

    Tap("finish");
    // The wrong input adds nothing, so the total is the one right answer's rarity.
    ExpectText("Total score: " + std::to_string(category->answers[0].rarity));
    Tap("newRound");
    ExpectNoText("Total score");
    EXPECT_TRUE(TextsOf("answerTitle").empty());
}

} // namespace
} // namespace plinkary
