/*
 * Checks the rules of a match between two players, me and you: whose turn it is, how rounds and
 * the match are won, how it ends early, and how it survives being sent and saved. Play stands for
 * a finished turn by writing answers straight into the last round; NewRound then opens the next
 * one if both players are done. Results are read from the match afterwards, seen from the side of
 * me. The later tests pass matches through JSON and through the saved profile to see what is kept.
 */
#include "foundation/json/JsonExtensions.h"
#include "round/config/GameModeConfig.h"
#include "round/config/MatchConfig.h"
#include "round/match/MatchEvents.h"
#include "round/match/UserMatch.h"
#include "round/modes/GameModes.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using MatchDataTest = BootedGameTest;

void Play(MatchData& match, std::string_view playerId, int score) {
    const auto turn = match.LastRound()->FindPlayer(playerId);
    turn->played = true;
    turn->answers.emplace_back(Answer{"Apple"}, AnswerViewModel::State::correct, "apple").score = score;
    // A blocked answer carrying 99 points rides along in each turn, so totals would be visibly
    // wrong if invalid answers were counted.
    turn->answers.emplace_back(Answer{"***"}, AnswerViewModel::State::blacklist, "bad").score = 99;
}

TEST_F(MatchDataTest, WhoeverCompletesARoundOpensTheNext) {
    const auto match = NewMatch();
    const Owner listener;
    int newRounds = 0;
    MatchEvents::Get().OnNewRoundAction.Connect(&listener, [&] { ++newRounds; });

    std::vector<std::string> turns;
    // The cap on turns stops the loop if a match never ends.
    while (!match->isOver() && turns.size() < 20) {
        turns.push_back(match->GetCurrentTurnPlayer());
        // Called before each turn, but it opens a round only when the last one is complete;
        // otherwise nothing changes.
        match->NewRound("ID_AN_001");
        Play(*match, turns.back(), 10);
    }
    // Five rounds of two turns. You complete the first round and so also start the second, which
    // me completes, and so on in turn.
    EXPECT_THAT(turns, testing::ElementsAre("me", "you", "you", "me", "me", "you", "you", "me", "me", "you"));
    EXPECT_EQ(match->GetCurrentTurnPlayer(), "");
    EXPECT_FALSE(match->NewRound("ID_AN_001"));
    // The first round comes with the match, so only four of the five are announced.
    EXPECT_EQ(newRounds, 4);
}

TEST_F(MatchDataTest, RoundWinsDecideTheMatchAndATieWinsTheRoundForBoth) {
    const auto match = NewMatch();
    // A tie gives both a win, but 0 to 0 gives none. The wins for me come from rounds 1 and 3, for
    // you from rounds 1 and 4, where 500 points still count as one win.
    for (const auto [mine, theirs] : {std::pair{50, 50}, {0, 0}, {20, 10}, {10, 500}}) {
        Play(*match, "me", mine);
        Play(*match, "you", theirs);
        match->NewRound("ID_AN_001");
    }
    // You have not answered this fifth round yet, so its 30 points stay out of both totals below:
    // 50 + 0 + 20 + 10 = 80.
    Play(*match, "me", 30);
    EXPECT_EQ(match->GetTotalWinScore(), (ScoreByPlayer{{"me", 2}, {"you", 2}}));
    EXPECT_EQ(match->GetTotalAnswerScore(), (ScoreByPlayer{{"me", 80}, {"you", 560}}));
    EXPECT_EQ(match->GetResult(), Result::NotOver);

    // Against the 30 of me, you reach 25 plus the bonus: 25 loses the round and the match 2 to 3,
    // 30 ties it at 3 each, and 31 wins it.
    for (const auto [bonus, result] : {std::pair{0, Result::Win}, {5, Result::Draw}, {6, Result::Lose}}) {
        // Works on a copy so that the three endings do not add up in one round.
        const auto ending = match->Clone();
        Play(*ending, "you", 25);
        FindOrAddBonus<ComboScoreBonus>(ending->LastRound()->FindOpponent()->bonusScores)->answerBonusScores = {
            {0, bonus}};
        EXPECT_EQ(ending->GetResult(), result) << bonus;
    }
}

TEST_F(MatchDataTest, EndsEarlyByLeavingResigningOrDeclining) {
    // The leaver outweighs a resignation: if me left and you resigned, me still loses. A rejection
    // counts only when it comes from the other player.
    const struct {
        std::string leaver, resign, reject;
        Result result;
    } cases[] = {{"", "you", "", Result::Win},   {"", "me", "", Result::Resign},    {"me", "you", "", Result::Resign},
                 {"you", "me", "", Result::Win}, {"", "", "you", Result::Rejected}, {"", "", "me", Result::NotOver}};
    for (const auto& [leaver, resign, reject, result] : cases) {
        const auto match = NewMatch();
        match->leaver = leaver;
        // Also called with an empty id, which must leave the match open, as the last case shows.
        match->Resign(resign);
        if (!reject.empty()) {
            match->RejectMatch(reject);
        }
        EXPECT_EQ(match->GetResult(), result) << leaver << "/" << resign << "/" << reject;
    }
}

TEST_F(MatchDataTest, TakesItsShapeFromTheTableUnlessItIsATournamentMatch) {
    // Set before NewMatch, which reads the table when it shapes the match.
    Table<MatchConfig>().TotalRoundPerMatch = 2;
    const auto match = NewMatch();
    EXPECT_EQ(std::pair(match->totalRound, match->bonusRound), std::pair(2, 2));

    // A tournament match is over after a single round, even though totalRound is still 2.
    match->IsTournamentMatch = true;
    Play(*match, "me", 10);
    Play(*match, "you", 0);
    EXPECT_EQ(match->GetResult(), Result::Win);
    EXPECT_FALSE(match->NewRound("ID_AN_001"));
}

TEST_F(MatchDataTest, TheSummaryKeepsTheKindsOfModesAndBonuses) {
    const auto match = NewMatch();
    match->gameModeData.CloneGameMode(Table<GameModeConfig>().gameModes);
    match->gameModeData.Find<LetterRoundBonusMode>()->letter = "b";
    FindOrAddBonus<PrecisionBonusScore>(match->LastRound()->FindPlayer()->bonusScores)->ratio = 66;

    const std::string summary = JsonExtensions::ToJson(*match);
    // Bonuses sit in a list of a base type, so the text has to name each one's kind or it could
    // not be rebuilt.
    EXPECT_THAT(summary, testing::HasSubstr(R"({"@type@":"Game.Core.PrecisionBonusScore, )"));
    const auto received = JsonExtensions::JsonTo<MatchData>(summary);
    ASSERT_TRUE(received);
    EXPECT_EQ(JsonExtensions::ToJson(*received), summary);
    EXPECT_EQ(received->gameModeData.Find<LetterRoundBonusMode>()->letter, "b");
    // The table's own mode must still have no letter, which shows that CloneGameMode made copies
    // instead of sharing the table's objects.
    EXPECT_EQ(GameModeData{Table<GameModeConfig>().gameModes}.Find<LetterRoundBonusMode>()->letter, "");
}

TEST_F(MatchDataTest, AnOddSummaryFromThePeerDoesNoHarm) {
    const auto match = JsonExtensions::JsonTo<MatchData>(R"({"ownerId": "you", "ownerTopicIdx": 9, "players": [null],
        "gameModeData": {"gameModes": [{"@type@": "Game.UserProfile"}, {"type": "Game.Core.StoryMode"}]},
        "rounds": [null, {"players": [null, {"userId": "stranger", "bonusScores": [null],
            "answers": [{"state": 1, "score": 2147483647}, {"state": 1, "score": 5}]}]}]})");
    ASSERT_TRUE(match);
    // A type that is no game mode is read as null but keeps its place, and the kind may also be
    // named under the key type.
    EXPECT_THAT(match->gameModeData.gameModes, testing::ElementsAre(nullptr, match->gameModeData.Find<StoryMode>()));
    // Index 9 points past the topics, so there is no topic.
    EXPECT_FALSE(match->OwnerTopic());
    EXPECT_EQ(match->GetCurrentTurnPlayer(), "stranger");
    // 2147483647 + 5 would overflow an int, so the sum has to stop at INT_MAX.
    EXPECT_EQ(match->LastRound()->FindOpponent()->getScore(), INT_MAX);
    EXPECT_TRUE(match->GetTotalWinScore().empty());
}

TEST_F(MatchDataTest, RemovingMatchesTakesTheirViewStateAndHeadersAlong) {
    UserMatch& saved = Record<UserMatch>();
    // The tournament matches stand apart in the list, so removal must get past the ones that stay.
    for (const std::string id : {"deleted", "cup", "kept", "cup2"}) {
        const auto match = saved.matches.emplace_back(NewMatch());
        match->id = id;
        match->IsTournamentMatch = id.starts_with("cup");
        saved.userMatches[id] = std::make_shared<UserMatchData>();
        saved.userMatches[id]->GetOrCreateRound(3).revealed = true;
        saved.cloudMatches[id] = std::make_shared<CloudMatchData>();
    }
    // An unknown id must leave everything as it is.
    saved.DeleteMatch("unknown");
    saved.DeleteMatch("deleted");
    saved.RemoveAllTournamentMatches();

    GameData& gameData = Service<GameData>();
    // Read back from storage, and the test itself never saves, so the removals must have written
    // the profile.
    const auto loaded = gameData.LoadProfileData("default")->GetData<UserMatch>();
    EXPECT_THAT(loaded->matches, testing::ElementsAre(loaded->FindMatch("kept")));
    EXPECT_THAT(loaded->cloudMatches, testing::ElementsAre(testing::Key("kept")));
    ASSERT_THAT(loaded->userMatches, testing::ElementsAre(testing::Key("kept")));
    // The flag set above has to come from the stored round; a newly created one would not prove it
    // was kept.
    EXPECT_TRUE(loaded->FindUserMatch("kept")->GetOrCreateRound(3).revealed);
}

} // namespace
} // namespace plinkary
