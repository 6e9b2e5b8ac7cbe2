/*
 * Plays rounds with one or two bonus modes switched on and checks the points each answer earns. A
 * test adds and tunes its modes first, then starts the round with probes that take the place of a
 * mode's screen, submits answers and lets time run. BonusesOf picks one kind of record from the
 * controller and turns it into pairs that are easy to compare. Some modes wait for their screen
 * before they begin, so the probes answer that signal at once.
 */
#include "foundation/time/DeviceClock.h"
#include "round/modes/GameModeHandlerFactory.h"
#include "round/modes/handlers/ArcadeComboBonusModeHandler.h"
#include "round/modes/handlers/QuickDrawModeHandler.h"
#include "round/modes/handlers/TimeTrialModeHandler.h"
#include "support/game/RoundRulesTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class BonusModesTest : public RoundRulesTest {
protected:
    using Bonuses = std::vector<std::pair<int, int>>;

    /// Each with its answer's index and its points.
    template <class Record>
    Bonuses BonusesOf() const {
        Bonuses bonuses;
        // The record may be missing, as when the mode paid nothing; the result is then an empty
        // list.
        if (const auto record = FindExactType<Record>(controller->BonusScores())) {
            for (const BonusScoreData& bonus : record->answerBonusScores) {
                bonuses.emplace_back(bonus.answerIndex, bonus.score);
            }
        }
        return bonuses;
    }

    HandlerProbe<QuickDrawModeHandler> quickDraw{[this](QuickDrawModeHandler& handler) {
        // The window starts only when this callback is called, so the probe calls it without
        // waiting for an animation.
        handler.OnInitialized.Connect([](Seconds, const Callback<>& startCountDown) { startCountDown(); });
        handler.OnBonusEnded.Connect(this, [this] { ++windowsClosed; });
    }};
    int windowsClosed = 0;
};

TEST_F(BonusModesTest, QuickDrawPaysTimedValidAnswersInOrderUntilItsWindowCloses) {
    auto& mode = AddMode<QuickDrawBonusMode>();
    mode.bonusDuration = 2;
    // The first paid answer takes 5 and the second 3; further ones repeat the last value.
    mode.bonusPoints = {5, 3};
    StartRound({&quickDraw});
    // The repeated cat gets no index of its own, so the untimed dog has index 2 and sheep has
    // index 3.
    Submit({"cat", "table", "cat"});
    Submit({"dog"}, CoreGameController::noTiming);
    controller->PauseRound(true);
    // Longer than the two-second window, yet the window is still open afterwards because the round
    // is paused.
    RunFor(3s);
    controller->PauseRound(false);
    Submit({"sheep", "snake"});
    RunFor(3s);
    Submit({"zebra"});

    EXPECT_THAT(BonusesOf<QuickDrawBonusScores>(), ElementsAre(Pair(0, 5), Pair(3, 3), Pair(4, 3)));
    EXPECT_EQ(windowsClosed, 1);

    // Without any points to give, the mode must pay nothing, not reach into an empty list.
    mode.bonusPoints.clear();
    StartRound();
    Submit({"cat"});
    EXPECT_THAT(BonusesOf<QuickDrawBonusScores>(), IsEmpty());
}

TEST_F(BonusModesTest, ASuspensionComesOffTheQuickDrawWindow) {
    AddMode<QuickDrawBonusMode>().bonusDuration = 3;
    StartRound({&quickDraw});
    quickDraw.handler->IsPaused(false);
    EXPECT_TRUE(quickDraw.handler->IsBonusActive()) << "a resume without a suspension costs nothing";

    quickDraw.handler->IsPaused(true);
    // The time is taken once, so the clock stands exactly ten seconds ahead while the handler
    // resumes.
    DeviceClock::SetSource([later = DeviceClock::UtcNow() + 10s] { return later; });
    quickDraw.handler->IsPaused(false);
    // Restored before the next frame: the ten seconds must already have been taken off on
    // resuming. They exceed the three-second window, which then closes.
    DeviceClock::SetSource({});
    RunFrame();
    EXPECT_EQ(windowsClosed, 1);
}

TEST_F(BonusModesTest, PrecisionPaysByTheShareFound) {
    AddMode<PrecisionBonusMode>();
    const auto bonusFor = [&](std::initializer_list<std::string> answers) {
        StartRound();
        Submit(answers);
        // The bonus is worked out when the round ends, so it cannot be read before this.
        controller->RequestEndRound();
        return BonusesOf<PrecisionBonusScore>();
    };
    // The share is of the category's six answers, not of those typed. One of six pays nothing,
    // three or four pay 2 and all six pay 4; the wrong table costs nothing by itself.
    EXPECT_THAT(bonusFor({"cat", "table"}), IsEmpty());
    EXPECT_THAT(bonusFor({"cat", "dog", "sheep", "snake", "zebra", "elephant"}), ElementsAre(Pair(-1, 4)));
    EXPECT_THAT(bonusFor({"cat", "dog", "sheep"}), ElementsAre(Pair(-1, 2)));
    EXPECT_THAT(bonusFor({"cat", "dog", "sheep", "snake"}), ElementsAre(Pair(-1, 2)));
    // Four of six is 66.7 percent, cut to 66 and not rounded up.
    EXPECT_EQ(FindExactType<PrecisionBonusScore>(controller->BonusScores())->ratio, 66);
}

TEST_F(BonusModesTest, AComboRunsFromTheSecondAnswerUntilItsOneBreak) {
    using State = ComboScoreBonus::State;
    auto& mode = AddMode<ComboBonusMode>();
    mode.pointForInitial = 5;
    mode.pointForSubsequent = 2;
    const auto play = [&](std::initializer_list<std::string> answers) {
        StartRound();
        Submit(answers);
        return std::pair(BonusesOf<ComboScoreBonus>(),
                         FindExactType<ComboScoreBonus>(controller->BonusScores())->state);
    };
    // Dog is the second in a row and gets 5 + 2 = 7. After table breaks the combo, sheep and snake
    // do not start another.
    EXPECT_THAT(play({"cat", "dog", "table", "sheep", "snake"}), Pair(Bonuses{{1, 7}}, State::ComboBreak));
    // A wrong answer before any combo has begun is not the break, so dog and sheep can still form
    // one.
    EXPECT_THAT(play({"cat", "table", "dog", "sheep"}), Pair(Bonuses{{3, 7}}, State::Combo));
    // A repeated answer breaks the combo just as a wrong one does.
    EXPECT_THAT(play({"cat", "dog", "sheep", "dog", "snake"}), Pair(Bonuses{{1, 7}, {2, 2}}, State::ComboBreak));
}

TEST_F(BonusModesTest, TheArcadeMeterPaysByItsLevelDrainsAndBreaks) {
    auto& mode = AddMode<ArcadeComboBonusMode>();
    mode.listMultiplierValue = {0, 0.25f, 0.75f};
    mode.correctAnswerIncreaseAmount = 1.25f;
    // Equal bounds fix the drain at one per second.
    mode.decayRateMin = mode.decayRateMax = 1;
    mode.incorrectValueBreak = true;
    int breaks = 0;
    HandlerProbe<ArcadeComboBonusModeHandler> arcade([&](ArcadeComboBonusModeHandler& handler) {
        handler.OnInitialized.Connect([](float, float, const Callback<>& startMeter) { startMeter(); });
        handler.OnComboBreak.Connect(this, [&] { ++breaks; });
    });
    StartRound({&arcade});
    Submit({"cat", "dog", "sheep"});
    RunFor(1.5s);
    Submit({"snake", "table", "zebra"});
    RunFor(0.1s);

    // An answer is paid by the level reached before it: cat finds level 0 and gets nothing, dog
    // gets 0.25 * 10 and sheep 0.75 * 10. These come out as 2 and 8, halves going to the even
    // number. The drain brings snake back to level 1, and after table resets the meter zebra gets
    // nothing.
    EXPECT_THAT(BonusesOf<ArcadeComboBonusScores>(), ElementsAre(Pair(1, 2), Pair(2, 8), Pair(3, 2)));
    EXPECT_EQ(breaks, 1);
}

TEST_F(BonusModesTest, InATimeTrialAValidAnswerCountsOneAndBuysTime) {
    AddMode<ScoringMode>();
    AddMode<TimeTrialMode>();
    std::vector<Seconds> bought;
    HandlerProbe<TimeTrialModeHandler> timeTrial([&](TimeTrialModeHandler& handler) {
        handler.OnBonusTime.Connect(this, [&](Seconds time) { bought.push_back(time); });
    });
    StartRound({&timeTrial});
    Submit({"cat", "table"});

    // The ordinary score is replaced by 1 even with ScoringMode present, and only cat buys time,
    // not the wrong table.
    EXPECT_EQ(controller->AnswerViewModels().at(0).score, 1);
    EXPECT_THAT(bought, ElementsAre(2s));
}

TEST_F(BonusModesTest, MarkersUnreadableModesAndOutsizedNumbersFromAPeerDoNoHarm) {
    AddMode<StoryMode>();
    match->gameModeData.gameModes.push_back(nullptr);
    // Scaling by the largest int would overflow, so the score must stay at that maximum.
    AddMode<ScoringMode>().scaleValue = std::numeric_limits<int>::max();
    StartRound();
    Submit({"cat"});
    EXPECT_EQ(controller->AnswerViewModels().at(0).score, std::numeric_limits<int>::max());

    IGameModeUIHandler& otherMode = quickDraw;
    // A probe made for quick draw must refuse the handler of another mode, even when called
    // through the common interface.
    EXPECT_THROW(otherMode.RegisterHandler(*GameModeHandlerFactory::CreateHandler(std::make_shared<ScoringMode>())),
                 std::invalid_argument);
}

} // namespace
} // namespace plinkary
