/*
 * Checks how bots fill in a round's turn: how many answers of each rarity they give, which ones
 * earn quick bonuses, and what happens when a strategy or category cannot be found. The fixture
 * builds one category of known size and registers a simple bot and an AI bot under one id. Its
 * helpers play a turn for either bot, and the tests change the shared config between turns, so the
 * order of statements within a test matters. Two plain tests at the end check the difficulty and
 * list-length rules and the keyboard neighbours behind typos, without the fixture.
 */
#include "matches/bots/BotRoundPlayer.h"

#include "matches/bots/QwertyKeyBoardHandler.h"
#include "round/categories/CategoryDB.h"
#include "round/config/GameModeConfig.h"
#include "round/tutorial/FTUEConfig.h"
#include "support/game/RoundRulesTest.h"

namespace plinkary {
namespace {

using Rarity = Answer::Rarity;
using testing::Each;
using testing::Property;
using testing::SizeIs;

class BotRoundPlayerTest : public RoundRulesTest {
protected:
    BotRoundPlayerTest() {
        // Ten answers of each rarity, each six characters long.
        for (int index = 0; index < 40; ++index) {
            // Integer division sets the rarity: word07 gets 0 and word39 gets 3. Equal groups of
            // ten let the tests derive the expected counts by hand.
            words.answers.push_back({.answer = fmt::format("word{:02}", index), .rarity = index / 10});
        }
        words.spellcheck_sensitivity = 0;
        words.PreprocessData();
        match->LastRound()->categoryId = words.id;

        AddMode<QuickDrawBonusMode>().bonusDuration = 10;
        // Has to follow AddMode, because the assignment takes the list of modes as it stands at
        // this moment.
        Config<GameModeConfig>().gameModes = match->gameModeData.gameModes;
        simpleBot.id = aiBot.id = "bot_rival";
        strategy.difficulty = aiBot.difficulty;
        // With no adjustment by rarity, the skills below alone decide how much the AI bot finds.
        strategy.answerByRarity.clear();
        skills.avgCommonAnswer = 0.8f;
        skills.avgUncommonAnswer = 0.55f;
        skills.avgRareAnswer = 0.3f;
    }

    // Uses EXPECT_TRUE because gtest's ASSERT macros return without a value and do not compile in
    // a function that returns one. A failed turn is therefore still handed back to the test.
    RoundPlayerData SimpleTurn(int seed = 1) {
        RoundPlayerData turn;
        turn.userId = simpleBot.id;
        EXPECT_TRUE(player.FakePlayerAnswers(turn, match, 1, seed));
        return turn;
    }

    RoundPlayerData AITurn() {
        RoundPlayerData turn;
        EXPECT_TRUE(player.FakeBotAnswers(turn, match, aiBot, skills));
        return turn;
    }

    // Counts valid answers only, but at() sees the rarity of invalid ones too and throws unless it
    // lies from 0 to 3.
    static std::array<int, 4> CountByRarity(const RoundPlayerData& turn) {
        std::array<int, 4> counts{};
        for (const AnswerViewModel& answer : turn.answers) {
            counts.at(static_cast<std::size_t>(answer.rarity)) += answer.isValidAnswer() ? 1 : 0;
        }
        return counts;
    }

    // The turn must hold a QuickDrawBonusScores entry, even an empty one, as the result is
    // dereferenced directly. Returning a copy lets callers pass a temporary turn.
    static std::vector<BonusScoreData> QuickBonuses(const RoundPlayerData& turn) {
        return FindExactType<QuickDrawBonusScores>(turn.bonusScores)->answerBonusScores;
    }

    Category& words = AddCategory("ID_words", {});
    BotAIConfig& aiConfig = Config<BotAIConfig>();
    Bot& simpleBot = *Config<BotConfig>().bots.emplace_back(std::make_shared<Bot>());
    BotAI& aiBot = *aiConfig.bots.emplace_back(std::make_shared<BotAI>());
    // Refers to an element inside the list itself, unlike the bots, which live behind shared
    // pointers. Adding another strategy during a test could leave this reference dangling.
    BotAIConfig::BotAIStrategy& strategy = aiConfig.overWinRateStrategies.emplace_back();
    PlayerSkills skills;
    BotRoundPlayer player;
};

TEST_F(BotRoundPlayerTest, ASimpleBotAnswersUntilItsTimeOrItsShareIsUsedUp) {
    // 4 s of thought, then 8 s for each answer.
    const RoundPlayerData turn = SimpleTurn();
    // The sixth answer is done at 4 + 6 * 8 = 52 s and a seventh would need 60 s. The first comes
    // at 12 s, past the 10 s of the quick bonus, so no bonus is earned.
    EXPECT_TRUE(turn.played);
    EXPECT_THAT(turn.answers, testing::AllOf(SizeIs(6), Each(Property(&AnswerViewModel::getScore, testing::Ge(10)))));
    EXPECT_THAT(QuickBonuses(turn), SizeIs(0));
    EXPECT_EQ(SimpleTurn().answers, turn.answers);
    EXPECT_NE(SimpleTurn(2).answers, turn.answers);

    // Six letters now take 0.06 s, so even all forty words would need only 2.4 s and the share
    // becomes the limit instead of the time.
    simpleBot.thinkTime = 0;
    simpleBot.letterPerSecond = 100;
    EXPECT_THAT(SimpleTurn().answers, SizeIs(20));
    Config<BotConfig>().capacityOfAnswer = 1;
    EXPECT_EQ(CountByRarity(SimpleTurn()), (std::array{10, 10, 10, 0}));
}

TEST_F(BotRoundPlayerTest, AnAIBotFindsAsMuchAsThePlayerWould) {
    // Ten words times the skills 0.8, 0.55 and 0.3 give 8, 5.5 and 3. Times 0.8, the factor
    // BotAIConfigTest expects for a list of 150, that is 6.4, 4.4 and 2.4, hence 6, 4 and 2.
    EXPECT_EQ(CountByRarity(AITurn()), (std::array{6, 4, 2, 0}));
    EXPECT_EQ(AITurn().answers, AITurn().answers);

    // Shifts far beyond the ten words show the limits: common answers stop at one, uncommon at
    // none, and rare ones at all ten.
    strategy.answerByRarity = {{Rarity::common, {-20, -20}}, {Rarity::uncommon, {-20, -20}}, {Rarity::rare, {20, 20}}};
    EXPECT_EQ(CountByRarity(AITurn()), (std::array{1, 0, 10, 0}));

    aiConfig.botAutoLose = true;
    EXPECT_TRUE(AITurn().played);
    EXPECT_EQ(AITurn().getScore(), 0);
}

TEST_F(BotRoundPlayerTest, AnAIBotWithoutAStrategyStillPlaysItsTurn) {
    const BotAIConfig::BotAIStrategy drained{
        .answerByRarity = {{Rarity::common, {-20, -20}}, {Rarity::uncommon, {-20, -20}}, {Rarity::rare, {-20, -20}}}};
    aiConfig.underWinRateStrategy = drained;
    EXPECT_EQ(aiConfig.GetBotAIStrategy("bot_unknown"), nullptr);
    aiBot.difficulty = 0;
    EXPECT_EQ(aiConfig.GetBotAIStrategy(aiBot.id), &aiConfig.underWinRateStrategy);
    // Everything is drained, yet one common answer remains, so the turn is not empty.
    EXPECT_EQ(CountByRarity(AITurn()), (std::array{1, 0, 0, 0}));

    aiBot.difficulty = 4;
    EXPECT_EQ(aiConfig.GetBotAIStrategy(aiBot.id), nullptr);
    const RoundPlayerData turn = AITurn();
    EXPECT_TRUE(turn.played);
    EXPECT_GT(turn.getScore(), 10) << "not the strategy of players below the target";
}

TEST_F(BotRoundPlayerTest, AnAIBotsQuickAnswersAreCappedAndCommon) {
    skills.avgAnswerWithBonus = 1;
    aiConfig.quickAnswerCap = 4;
    const RoundPlayerData turn = AITurn();
    // The quick share does not change the total of 6 + 4 + 2 = 12. A bonus share of 1 would make
    // all twelve quick, but the cap leaves four.
    EXPECT_THAT(turn.answers, SizeIs(12));
    EXPECT_THAT(QuickBonuses(turn), SizeIs(4));
    for (const BonusScoreData& bonus : QuickBonuses(turn)) {
        EXPECT_EQ(turn.answers.at(static_cast<std::size_t>(bonus.answerIndex)).rarity, Rarity::common);
    }

    aiBot.difficulty = 4;
    EXPECT_THAT(QuickBonuses(AITurn()), SizeIs(0)) << "without a strategy it plays that of difficulty 0";
}

TEST_F(BotRoundPlayerTest, TyposCostAnswersAndLeaveTheCategoryAlone) {
    aiConfig.botTypoStrate = {.triggerPercent = 1, .numOfAnswersToTrigger = 4};
    // One typo for every four answers spoils 3 of the 12, which leaves 9 valid. The typos must
    // stay in the turn and not reach the category's own words.
    EXPECT_EQ(std::ranges::count_if(AITurn().answers, &AnswerViewModel::isValidAnswer), 9);
    EXPECT_THAT(words.answers, Each(testing::Field(&Answer::answer, testing::StartsWith("word"))));
}

TEST_F(BotRoundPlayerTest, BotsGoEasyOnAPlayerInTheTutorial) {
    Config<FTUEConfig>().initalCategories = {words.id};
    RunFrame();
    const auto twoToFour = SizeIs(testing::AllOf(testing::Ge(2u), testing::Le(4u)));
    EXPECT_THAT(SimpleTurn().answers, twoToFour);
    EXPECT_THAT(AITurn().answers, twoToFour);
}

TEST_F(BotRoundPlayerTest, InALetterRoundTheBotAnswersTheCategoryThatIsPlayed) {
    AddCategory("ID_b", {"Bear", "Bee", "Bison", "Boar"}, "b");
    AddMode<LetterRoundBonusMode>().letterRoundIndex = 0;

    ASSERT_TRUE(player.FakeBotAnswersAfterPlayer(*match, aiBot, skills));
    EXPECT_EQ(match->LastRound()->categoryId, words.id);
    EXPECT_FALSE(match->LastRound()->FindPlayer()->played);
    EXPECT_EQ(CountByRarity(*match->LastRound()->FindOpponent()), (std::array{6, 4, 2, 0}));

    // Makes the opponent's turn open again. The simple bot's turn is a local one, yet playing it
    // moves the match's round to ID_b, where it finds two of the four words.
    match->LastRound()->FindOpponent()->played = false;
    EXPECT_EQ(CountByRarity(SimpleTurn()), (std::array{2, 0, 0, 0}));
    EXPECT_EQ(match->LastRound()->categoryId, "ID_b");
}

TEST_F(BotRoundPlayerTest, ACategoryThatIsNotOnThisDeviceLeavesTheTurnUnplayed) {
    match->LastRound()->categoryId = "ID_not_downloaded";
    RoundPlayerData turn;
    EXPECT_FALSE(player.FakeBotAnswers(turn, match, aiBot, skills));
    EXPECT_FALSE(turn.played);
}

TEST(BotAIConfigTest, DifficultyFollowsTheWinRateAndLongListsAreDamped) {
    BotAIConfig config;
    config.overWinRateStrategies.resize(2);
    config.overWinRateStrategies[0].difficulty = 1;
    config.overWinRateStrategies[0].overPercentToTrigger = 0.05f;
    config.overWinRateStrategies[1].difficulty = 2;
    config.overWinRateStrategies[1].overPercentToTrigger = 0.15f;
    // With a target of 0.7, 0.69 is below it and gives 0, while 0.74 is over by less than the
    // first step of 0.05 and gives -1. Reaching a step exactly is enough, and the highest step
    // reached wins.
    for (const auto& [winRate, difficulty] : {std::pair{0.69f, 0}, {0.74f, -1}, {0.75f, 1}, {0.85f, 2}}) {
        EXPECT_EQ(config.GetDifficultyBasedOnWinRate(winRate, 0.7f), difficulty) << winRate;
    }
    for (const auto& [length, factor] : {std::pair{150, 0.8f}, {151, 0.65f}, {200, 0.65f}, {201, 0.5f}}) {
        EXPECT_EQ(config.listModificator.GetLengthCapByListLength(length), factor) << length;
    }
}

TEST(QwertyKeyBoardHandlerTest, NeighboursStopAtTheEdgesAndOnlyKeysSlip) {
    using namespace QwertyKeyBoardHandler;
    // The order counts in the comparison: neighbours run from the top row down, each row left to
    // right. Upper-case letters have none.
    for (const auto& [key, around] : {std::pair<char32_t, std::u32string>{U'q', U"was"},
                                      {U'g', U"rtyfhvbn"},
                                      {U'p', U"ol"},
                                      {U'm', U"hjkn"},
                                      {U'Q', U""}}) {
        EXPECT_TRUE(GetKeysAround(key) == around) << static_cast<char>(key);
    }
    EXPECT_EQ(GenerateOneTypoAnswer("Éé 7"), "Éé 7");
    EXPECT_EQ(GenerateOneTypoAnswer(""), "");
}

} // namespace
} // namespace plinkary
