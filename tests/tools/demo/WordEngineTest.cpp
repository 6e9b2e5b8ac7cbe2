/*
 * Drives the word engine directly with a small category and compares its listener calls as lines
 * of text. The fixture fills and preprocesses the database before handing it to the engine; a test
 * then starts a round by category id and feeds it inputs or extra answers. The recorder is not
 * cleared between rounds, so a second round's lines follow the first's.
 */
#include "tools/demo/WordEngine.h"

#include "round/categories/CategoryDB.h"

#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

/// Writes down every call, as one line each.
struct Recorder final : WordEngineListener {
    void OnNewRound(const Category& category) override { calls.push_back("new " + category.id); }
    void OnRightAnswer(const AnswerViewModel& answer) override { calls.push_back("right " + answer.answer); }
    void OnWrongAnswer(const AnswerViewModel& answer) override { calls.push_back("wrong " + answer.answer); }
    void OnNoMoreAnswer() override { calls.push_back("no more"); }
    void OnDuplicatedAnswer(const AnswerViewModel& answer) override { calls.push_back("duplicate " + answer.answer); }
    void OnEndRound(int score) override { calls.push_back("end " + std::to_string(score)); }

    std::vector<std::string> calls;
};

class WordEngineTest : public testing::Test {
protected:
    WordEngineTest() {
        auto category = std::make_shared<Category>();
        category->id = "en_fruits";
        category->answers = {{.answer = "Apple", .synonyms = {"pomme"}, .rarity = 0},
                             {.answer = "Banana", .rarity = 1},
                             {.answer = "Quince", .rarity = 3}};
        database->categories.push_back(category);
        database->PreprocessData();
        engine.AddListener(recorder);
        engine.Initialize(database);
    }

    Engine frameLoop;
    std::shared_ptr<CategoryDB> database = std::make_shared<CategoryDB>();
    // Declared before the engine, so it is destroyed after the engine that holds it as a listener.
    Recorder recorder;
    WordEngine engine;
};

TEST_F(WordEngineTest, RecordsRightAndWrongInputsAndFlagsEveryRepeat) {
    ASSERT_TRUE(engine.Start(nullptr, "en_fruits"));
    // "pomme" is a synonym of Apple, so the later "apple" is a duplicate although the two texts
    // differ. A repeated wrong input is a duplicate too.
    for (const char* input : {"pomme", "apple", "carrot", "carrot", "Banana", "Quince", "stone"}) {
        engine.OnUserInput(input);
    }
    engine.OnEndRound();
    // The final 4 is the sum of the rarities 0, 1 and 3. "stone" is still judged after the last
    // answer was found, so finding them all does not end the round.
    EXPECT_THAT(recorder.calls,
                testing::ElementsAre("new en_fruits", "right Apple", "duplicate Apple", "wrong carrot",
                                     "duplicate carrot", "right Banana", "right Quince", "wrong stone", "end 4"));
}

TEST_F(WordEngineTest, EndsByItselfOnlyWhenTypingMistakesAreForgiven) {
    engine.Start(nullptr, "en_fruits");
    engine.OnExtraAnswer();
    engine.OnExtraAnswer();
    engine.OnExtraAnswer();
    // Nothing is left to give after three answers, and with the default sensitivity this fourth
    // call reports nothing.
    engine.OnExtraAnswer();
    EXPECT_THAT(recorder.calls, testing::ElementsAre("new en_fruits", "right Apple", "right Banana", "right Quince"));

    database->categories[0]->spellcheck_sensitivity = 0.2F;
    // A new round makes the three answers available again.
    engine.Start(nullptr, "en_fruits");
    engine.OnUserInput("nope");
    engine.OnExtraAnswer();
    engine.OnExtraAnswer();
    engine.OnExtraAnswer();
    EXPECT_EQ(recorder.calls.back(), "no more");
}

TEST_F(WordEngineTest, AMissingCategoryStartsNothing) {
    EXPECT_FALSE(engine.Start(nullptr, "en_nothing"));
    // With no round running, input is dropped without a call to the listener.
    engine.OnUserInput("Apple");
    EXPECT_TRUE(recorder.calls.empty());

    WordEngine empty;
    empty.Initialize(std::make_shared<CategoryDB>());
    EXPECT_FALSE(empty.Start(nullptr, ""));
}

} // namespace
} // namespace plinkary
