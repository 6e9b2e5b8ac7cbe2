/*
 * Checks the rules of a round by what the controller reports: a Diary listens, writes each
 * notification down as a line, and the tests compare the lines in order. Open() hands the match
 * over through the cache, builds the controller and registers the diary; Play() also starts the
 * round and throws away the opening line. A start takes frames, so answers count only after
 * RunFor() has let some pass. The diary stands in for the challenge progress too, but keeps those
 * calls in a list of their own.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/state/MemCached.h"
#include "round/categories/CategoryDB.h"
#include "round/controller/RoundServices.h"
#include "round/modes/handlers/LetterModeHandlers.h"
#include "support/game/RoundRulesTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down everything that the round tells the outside.
struct Diary final : Owner, ICoreGameListener, IChallengeProgress {
    void OnNewRound(const CategoryPtr& category) override { lines.push_back("new " + category->id); }
    // Gives "Cat 10" for a typed answer and "extra Pepper 10" for one that the controller
    // supplied.
    void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) override {
        lines.push_back(fmt::format("{}{} {}", isExtraAnswer ? "extra " : "", answer.answer, answer.score));
    }
    // Writes the answer's score and then the total of the bonus: "bonus Dog 10 7" is an answer
    // worth 10 with 7 on top.
    void OnScoreBonus(const AnswerViewModel& answer, const BaseBonusScores& bonus) override {
        lines.push_back(fmt::format("bonus {} {} {}", answer.answer, answer.score, bonus.GetTotalScore()));
    }
    void OnDuplicatedAnswer(const AnswerViewModel& answer) override { lines.push_back("again " + answer.answer); }
    void OnNoMoreAnswer() override { lines.emplace_back("all found"); }
    void OnNextRound(bool, bool) override { lines.emplace_back("next"); }
    void OnEndRound(const std::vector<AnswerViewModel>&, const BonusScoresList&) override { lines.emplace_back("end"); }
    void SubmitAnswer(const AnswerViewModel& answer, Seconds) override { challenges.push_back(answer.answer); }

    // Empties the diary as it reads it, so each expectation covers only what happened since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<std::string> challenges;
};

class CoreGameControllerTest : public RoundRulesTest {
protected:
    // Bound in the constructor, so that it is in place before any test creates a controller.
    CoreGameControllerTest() { Container::Global().Bind<IChallengeProgress>(&diary); }

    /// Opens the round as a person's, whose start takes frames.
    void Open() {
        // Neither the constructor nor PrepareData() takes a match, so it has to be in the cache
        // before they run.
        MemCached::Set(MatchData::CacheKey, match);
        controller = std::make_unique<CoreGameController>();
        controller->PrepareData();
        controller->Register(diary);
        // Writes a line of its own, so the tests can check that the end of the game comes after
        // the listeners' "end".
        controller->OnEndGame.Connect(this, [this] { diary.lines.emplace_back("save"); });
    }

    void Play(const std::string& categoryId = "ID_animals") {
        // The category has to be set before Open() prepares the round from the match.
        match->LastRound()->categoryId = categoryId;
        Open();
        controller->RequestStartRound();
        RunFor(0.2s);
        diary.Take();
    }

    Diary diary;
};

TEST_F(CoreGameControllerTest, StartsOnceAndTakesNoAnswerBeforeThat) {
    Open();
    // Registering twice and starting twice must each count once; otherwise the lines below would
    // appear double.
    controller->Register(diary);
    controller->RequestStartRound();
    controller->RequestStartRound();
    // Sent before any frame has passed, so this answer and the extra one are dropped, not kept for
    // later.
    Submit({"cat"});
    controller->RequestExtraAnswer(1s);
    EXPECT_THAT(diary.Take(), IsEmpty());

    RunFor(0.2s);
    Submit({"cat"});
    EXPECT_THAT(diary.Take(), ElementsAre("new ID_animals", "Cat 10"));
}

TEST_F(CoreGameControllerTest, JudgesScoresAndSpotsDuplicates) {
    Config<CategoryDB>().categories[0]->answers[2].rarity = Answer::Rarity::rare;
    const auto master = std::make_shared<ScoringMode>();
    master->scaleValue = 3;
    Open();
    // Set after the preparation but before the start, which copies the modes into the match, as
    // the last check shows.
    controller->gameModeMasterData.gameModes = {master};
    controller->RequestStartRound();
    RunFor(0.2s);
    // The misspelt first word is taken as Elephant, which makes the correct spelling a duplicate.
    // The blank entry, a no-break space included, leaves no trace, and a wrong answer can be
    // repeated as well.
    Submit({"elephnat", " \u00A0", "elephant", "table", "table", "dog"});

    // An ordinary answer is worth 10 and a rare one 30, and the mode triples both: 30 for Dog and
    // 90 for Elephant.
    EXPECT_THAT(diary.Take(),
                ElementsAre("new ID_animals", "Elephant 90", "again Elephant", "table 0", "again table", "Dog 30"));
    // Elephant, table and Dog; duplicates are not stored, but wrong answers are.
    EXPECT_EQ(controller->AnswerViewModels().size(), 3u);
    EXPECT_THAT(diary.challenges, ElementsAre("Elephant", "Dog"));
    EXPECT_THAT(match->gameModeData.gameModes, ElementsAre(master));
}

TEST_F(CoreGameControllerTest, TheLastAnswerEndsTheRoundOnceUntilARestart) {
    // Only two answers, so the second one exhausts the category.
    AddCategory("ID_pair", {"Salt", "Pepper"});
    AddMode<PrecisionBonusMode>();
    Container::Global().Resolve<GameEventManager>().Listen({this, [this] { diary.lines.emplace_back("pitch"); }},
                                                           {GameEvent::BGM::ChangePitch});
    Play("ID_pair");
    // The round is over after "pepper", so "mustard" and the two requests that follow must add
    // nothing.
    Submit({"salt", "pepper", "mustard"});
    controller->RequestExtraAnswer(1s);
    controller->RequestEndRound();
    EXPECT_THAT(diary.Take(), ElementsAre("Salt 10", "Pepper 10", "all found", "end", "save", "pitch"));
    EXPECT_EQ(controller->BonusScores().size(), 1u);

    // A new game takes answers again and can end again. "salt" scores 0 because the category is
    // now the animals.
    controller->RequestNewGame(Config<CategoryDB>().GetCategoryById("ID_animals"));
    Submit({"salt"});
    controller->RequestEndRound();
    EXPECT_THAT(diary.Take(), ElementsAre("new ID_animals", "salt 0", "end", "save"));
}

TEST_F(CoreGameControllerTest, AnExtraAnswerIsAMissingOneOrEndsTheRound) {
    AddCategory("ID_exact", {"Salt", "Pepper"}).spellcheck_sensitivity = 0;
    Play("ID_exact");
    Submit({"salt"});
    // Supplies Pepper, the one still missing. All answers are then found, yet no end is reported.
    controller->RequestExtraAnswer(2s);
    EXPECT_THAT(diary.Take(), ElementsAre("Salt 10", "extra Pepper 10")) << "without tolerance the round goes on";
    // With nothing left to supply, the same request ends the round.
    controller->RequestExtraAnswer(3s);
    EXPECT_THAT(diary.Take(), ElementsAre("end", "save"));

    AddCategory("ID_empty", {});
    Play("ID_empty");
    // A category that never had answers is a different case from one used up: the request does
    // nothing and the round is not ended.
    controller->RequestExtraAnswer(1s);
    EXPECT_THAT(diary.Take(), IsEmpty());
}

TEST_F(CoreGameControllerTest, TheNextCategoryKeepsTheAnswers) {
    AddCategory("ID_pair", {"Salt", "Pepper", "Oil"});
    Play();
    Submit({"cat"});
    controller->RequestNextRound("ID_pair");
    // An unknown id is still announced as a next round, but the category stays at ID_pair, so
    // "salt" is right afterwards.
    controller->RequestNextRound("ID_unknown");
    Submit({"salt"});

    EXPECT_THAT(diary.Take(), ElementsAre("Cat 10", "next", "next", "Salt 10"));
    EXPECT_EQ(match->LastRound()->categoryId, "ID_pair");
    // Cat from the first category and Salt from the second: changing the category does not clear
    // the answers.
    EXPECT_EQ(controller->AnswerViewModels().size(), 2u);
}

TEST_F(CoreGameControllerTest, BotsDoNotAdvanceThePlayersChallenges) {
    StartRound();
    // An answer without timing is scored like any other but not passed on to the challenges.
    Submit({"cat"}, CoreGameController::noTiming);
    EXPECT_EQ(controller->AnswerViewModels().at(0).score, 10);
    EXPECT_THAT(diary.challenges, IsEmpty());
}

// The backup of the round in play saves on these, so a round cut short keeps the last answer's bonus.
TEST_F(CoreGameControllerTest, ListenersHearOfEachBonusAfterTheAnswer) {
    auto& combo = AddMode<ComboBonusMode>();
    // Dog is the second right answer in a row and earns 5 + 2 = 7. The wrong "table" breaks the
    // row, so Sheep starts a new one and earns nothing.
    combo.pointForInitial = 5;
    combo.pointForSubsequent = 2;
    Play();
    Submit({"cat", "dog", "table", "sheep"});
    EXPECT_THAT(diary.Take(), ElementsAre("Cat 10", "Dog 10", "bonus Dog 10 7", "table 0", "Sheep 10"));

    AddCategory("ID_spices", {"Salt", "Sage"});
    Config<CategoryDB>().categories[0]->enable = false;
    // Removes the combo mode, so that the bonus seen below comes from the letter mode alone.
    match->gameModeData.gameModes.clear();
    AddMode<FreeStyleLetterRoundMode>().letterRoundIndex = 0;
    Play("ID_spices");
    Submit({"salt", "pepper"});
    // This mode raises the answer's own score from 10 to 50 and adds no separate points, hence the
    // total of 0. Listeners must hear of it all the same, or they would keep the old score.
    EXPECT_THAT(diary.Take(), ElementsAre("Salt 10", "bonus Salt 50 0", "pepper 0"));
}

TEST_F(CoreGameControllerTest, AListenerThatHasGoneIsNotCalled) {
    Play();
    auto shortLived = std::make_unique<Diary>();
    controller->Register(*shortLived);
    // Destroyed without having been unregistered, while the other diary leaves properly. The
    // controller must not call through a pointer to either.
    shortLived.reset();
    controller->UnRegister(diary);
    Submit({"cat"});
    EXPECT_THAT(diary.Take(), IsEmpty());
}

} // namespace
} // namespace plinkary
