/*
 * Drives matches from the first challenge to their clean-up, mostly against bots, and checks the
 * stored records after each step. The player's turn hands the match to the bot, the clock is moved
 * on, and the next bot check plays the open round and opens another, so a match grows from two
 * rounds to three and then five. Other tests count file writes through a hook on file operations,
 * compare copies and saved text with the plain JSON route, and restart the game to see that
 * nothing is lost or counted twice. The rest covers versions, notifications, listing and the age
 * at which finished matches are dropped.
 */
#include "backend/notifications/LocalNotificationManager.h"
#include "backend/players/UserInfoManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/Engine.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "matches/bots/AutoPlayer.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/bots/BotRotation.h"
#include "matches/play/BackupMatchPlaying.h"
#include "matches/versions/VersionConfig.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "round/tutorial/FTUEData.h"
#include "support/game/MatchTest.h"

#include <atomic>
#include <mutex>

namespace plinkary {
namespace {

// The lists run from the latest opponent back. With an interval of five, a simple bot is due after
// five others since the last one, but not after four. With a limit of two, an AI bot is due after
// no or one other opponent since the last person, but not after two.
TEST(BotRotationTest, BotsAreDueByThePastOpponents) {
    using enum BotRotation::Opponent;
    const struct {
        std::vector<BotRotation::Opponent> latestFirst;
        bool simpleBot;
        bool aiBot;
    } cases[] = {
        {{}, false, true},
        {{Other}, false, true},
        {{Other, Other, Person}, false, false},
        {{Other, Person, Other, Other, Other}, false, true},
        {{Other, Other, Other, Other, Other, SimpleBot}, true, false},
        {{Other, Other, Other, Other, SimpleBot, Other}, false, false},
    };
    for (const auto& [opponents, simpleBot, aiBot] : cases) {
        EXPECT_EQ(BotRotation::IsSimpleBotDue(opponents, 5), simpleBot) << opponents.size();
        EXPECT_EQ(BotRotation::IsAIBotDue(opponents, 2), aiBot) << opponents.size();
    }
    // A limit of zero turns AI bots off, even for a player with no past matches, who would
    // otherwise get one.
    EXPECT_FALSE(BotRotation::IsAIBotDue({}, 0));
}

class MatchManagerTest : public MatchTest {
protected:
    void SetUp() override { PickUpPhone("Ada"); }

    template <class T>
    T& Table() {
        // This is the live table and not a copy, so a test that assigns to it changes the
        // configuration that the game itself reads.
        return *Service<PVGameDatabase>().Get<T>();
    }
    Profile SimpleBot() { return *Table<BotConfig>().bots.front()->profile; }
    Profile AIBot() { return *Table<BotAIConfig>().bots.front()->profile; }

    /// Comes back after that long, and waits for the first bot check.
    void ComeBackAfter(double minutes) {
        PickUpPhone("Ada", TimeSpan::FromMinutes(minutes));
        Wait(5s);
    }
};

TEST_F(MatchManagerTest, EveryWinRateMeetsABotThatTheDirectoryKnows) {
    // Steps through the rates from 0.00 to 1.00, both ends included, so that a gap between two
    // bots' ranges or at an edge shows up. The assertion on the bot stops the test before a null
    // one is read.
    for (int percent = 0; percent <= 100; ++percent) {
        const auto bot = Table<BotAIConfig>().GetRandomBotByPlayerWinRate(static_cast<float>(percent) / 100);
        ASSERT_TRUE(bot) << percent;
        // The prefix and the directory must agree about a bot's id, and the directory keeps AI
        // bots and simple bots apart by separate questions.
        EXPECT_TRUE(bot->id.starts_with(Bot::IdPrefix) && Service<UserInfoManager>().IsBotAI(bot->id)) << bot->id;
    }
    for (const auto& bot : Table<BotConfig>().bots) {
        EXPECT_TRUE(bot->id.starts_with(Bot::IdPrefix) && Service<UserInfoManager>().IsBot(bot->id)) << bot->id;
    }
}

TEST_F(MatchManagerTest, ANewPlayerBeatsTheirFirstBotInFiveRoundsWithoutTheBackend) {
    ASSERT_TRUE(Matches().ShouldPlayWithNewBotAI());
    const float winRate = Saved<UserStatistic>().statistic->playerSkills.avgRoundWon;
    // The bot is picked by the player's current win rate, so the opponent suits a player who has
    // no history yet.
    const Profile bot = *Table<BotAIConfig>().GetRandomBotByPlayerWinRate(winRate)->profile;

    constexpr int eightCommonAnswers = 80;
    const std::string id = Challenge(bot, eightCommonAnswers);
    // The bot owns the match although the player challenged it. It therefore has answers in the
    // first round already, and the player's first turn completes that round.
    EXPECT_EQ(Match(id).ownerId, bot.id);
    EXPECT_FALSE(Match(id).rounds[0]->FindOpponent()->answers.empty());
    // After the challenge the player opens round two. The bot plays it and opens round three, the
    // player plays that and opens round four, and the bot answers and opens round five. The last
    // turn of the second pass closes the match.
    for (const int roundsAfterTheBot : {3, 5}) {
        PlayTurn(id, eightCommonAnswers);
        // Checked right after the player's turn: playing a bot must not have asked the backend to
        // create a match.
        EXPECT_EQ(Faults().Count("match.create"), 0);
        ComeBackAfter(3);
        ASSERT_EQ(std::ssize(Match(id).rounds), roundsAfterTheBot);
        PlayTurn(id, eightCommonAnswers);
    }
    EXPECT_EQ(Match(id).GetResult(), Result::Win);
    EXPECT_EQ(Saved<UserStatistic>().statistic->wins, 1);
    EXPECT_EQ(Saved<UserStatistic>().statistic->playedRound, 5);
}

// The menu's list is built again when the matches are fetched, and a bot's check tells the same listeners of the turns
// it stored, once they are stored.
TEST_F(MatchManagerTest, ABotsCheckTellsTheListenersOfFetchedMatchesOfTheTurnItStored) {
    const std::string id = Challenge(AIBot(), 30);
    PlayTurn(id, 30);
    // The time is moved on without waiting for the bot, so the listener can be connected before
    // the first bot check runs.
    PickUpPhone("Ada", TimeSpan::FromMinutes(3));
    const Owner listener;
    std::vector<std::size_t> roundsHeard;
    // The signal carries no match, so the listener looks the match up itself. That is why the turn
    // has to be stored before the signal is sent.
    Matches().onFetchSuccess.Connect(&listener, [&] { roundsHeard.push_back(Match(id).rounds.size()); });
    Wait(5s);
    ASSERT_EQ(Match(id).rounds.size(), 3U) << "the bot has played";
    ASSERT_FALSE(roundsHeard.empty());
    // Earlier calls may still have seen two rounds, from the fetch itself. What counts is that the
    // last one saw the bot's new round.
    EXPECT_EQ(roundsHeard.back(), 3U);
}

// The turn that ends a match marks its end in the same save, so the list is written once in that frame, and the end
// is counted once, even when the game over comes to report it after a restart.
TEST_F(MatchManagerTest, TheTurnThatEndsAMatchIsWrittenOnceAndItsEndCountedOnce) {
    const float winRate = Saved<UserStatistic>().statistic->playerSkills.avgRoundWon;
    const Profile bot = *Table<BotAIConfig>().GetRandomBotByPlayerWinRate(winRate)->profile;
    constexpr int eightCommonAnswers = 80;
    const std::string id = Challenge(bot, eightCommonAnswers);
    // Stops one turn short of the end. The first pass plays rounds two and three around the bot's
    // turn, and the second plays round four and lets the bot open round five, which is left for
    // the counted turn below.
    for (int pair = 0; pair < 2; ++pair) {
        PlayTurn(id, eightCommonAnswers);
        ComeBackAfter(3);
        if (pair == 0) {
            PlayTurn(id, eightCommonAnswers);
        }
    }
    ASSERT_FALSE(Match(id).isOver());

    // Atomic because saves may be written on another thread than the one that reads the count.
    std::atomic<int> writes = 0;
    int reportsInTheSameFrame = 0;
    const Owner listener;
    Matches().onCompleteMatch.Connect(&listener, [&](const MatchPtr&) {
        // By the time listeners hear of the end, the stored match must already be marked as
        // reported, or a second save would be needed to mark it.
        EXPECT_TRUE(Saved<UserMatch>().FindUserMatch(id)->completionReported);
        ++reportsInTheSameFrame;
    });
    {
        // The hook is used for counting alone: it returns false, so no operation is made to fail.
        // Counting the renames onto the final file name gives one for each finished save.
        const Files::ScopedFault counting([&](Files::Operation operation, const std::filesystem::path& path) {
            writes += operation == Files::Operation::Rename && path.filename() == "UserMatch.dat";
            return false;
        });
        const MatchPtr match = Matches().FindMatch(id);
        AnswerViewModel answer;
        answer.state = AnswerViewModel::State::correct;
        answer.score = eightCommonAnswers;
        // The turn is committed directly, without the play screen, so that no other save of the
        // screen's falls within the count.
        Service<BackupMatchPlaying>().CommitTurn(match, {answer}, {}, 45);
        // Writes finish in the background, so they are waited for while the hook is still in
        // place.
        FailedWrites::Get().WaitForWrites();
    }
    ASSERT_TRUE(Match(id).isOver());
    EXPECT_EQ(writes.load(), 1);
    EXPECT_EQ(reportsInTheSameFrame, 1);
    EXPECT_EQ(Saved<UserStatistic>().statistic->wins, 1);

    ComeBackAfter(0);
    // Reports the end a second time after a restart, when just the saved mark can tell that it was
    // counted. The wins must stay at one.
    Matches().InvokeCompleteMatch(Matches().FindMatch(id));
    EXPECT_EQ(Saved<UserStatistic>().statistic->wins, 1);
    EXPECT_EQ(Saved<UserStatistic>().statistic->losses, 0);
}

// Saves write their text straight from the records rather than through a value; a match in play, with every kind of
// member that rounds, bots and bonuses leave, must come out byte for byte as the records' value dumps.
TEST_F(MatchManagerTest, EveryRecordOfAMatchInPlayIsWrittenAsItsValueDumps) {
    const std::string id = Challenge(AIBot(), 30);
    PlayTurn(id, 30);
    ComeBackAfter(3);
    ASSERT_EQ(Match(id).rounds.size(), 3U);
    const RecordSlots& records = GameData::Instance().CurrentProfile()->Records();
    for (std::size_t index = 0; index < records.Size(); ++index) {
        Json value;
        // Builds the value tree from the record's address and its own member writer. The next line
        // compares the dump of that tree with the text written directly, so a new kind of member
        // has to be handled alike on both routes.
        JsonSource{&records.At(index), records.Slot(index).member.write}.ToValue(value, {});
        EXPECT_EQ(records.Write(index), DumpJson(value)) << records.Slot(index).key;
    }
}

// A bot's turn copies its match member by member; the copy must be what the JSON round trip gives, nulls that the
// reader drops included.
TEST_F(MatchManagerTest, AMatchsCopyIsWhatReadingBackItsJsonGivesAtEveryStage) {
    // Compares the copy with the match read back from its JSON, both as text. The pointer checks
    // then make sure that rounds and players were copied and are not shared, since a shared round
    // would let a bot's turn change the stored match.
    const auto expectCopied = [](const MatchData& match, std::string_view stage) {
        const MatchPtr copy = match.Clone();
        const auto read = FromJsonValue<MatchPtr>(ToJsonValue(match));
        EXPECT_EQ(Serialize(copy), Serialize(read)) << stage;
        // Ends just this helper when there are no rounds, before the first one is looked at.
        ASSERT_FALSE(copy->rounds.empty()) << stage;
        EXPECT_NE(copy->rounds.front(), match.rounds.front()) << stage;
        EXPECT_NE(copy->players.front(), match.players.front()) << stage;
    };
    const std::string simple = Challenge(SimpleBot(), 20);
    const std::string ai = Challenge(AIBot(), 30);
    expectCopied(Match(ai), "first round");
    PlayTurn(ai, 30);
    ComeBackAfter(60);
    for (const std::string& id : {simple, ai}) {
        expectCopied(Match(id), id);
    }
    MatchData& match = Match(ai);
    match.Resign(LocalPlayerId());
    expectCopied(match, "resigned");

    const auto read = FromJsonValue<MatchPtr>(ToJsonValue(match));
    // The nulls are put in after reading, because the reader would drop them. The copy must drop
    // them too: with one null round added, its count equals that of the match without it.
    read->rounds.front()->players.push_back(nullptr);
    read->rounds.push_back(nullptr);
    expectCopied(*read, "with nulls");
    EXPECT_EQ(read->Clone()->rounds.size(), match.rounds.size());
}

// What a bot answers, and when, is drawn from the match alone, so however its turn is made the same match gets the same
// turn. The id seeds the draws, so the test plays its own copy under an id of its own.
TEST_F(MatchManagerTest, AnAIBotPlaysTheSameAnswersAtTheSameTimeInTheSameMatch) {
    // Puts a round into one line, the category first and then each of the bot's answers with its
    // score, so that a change in any draw shows as a text difference.
    const auto answersOf = [](const MatchData& match, std::size_t round) {
        std::vector<std::string> answers{match.rounds.at(round)->categoryId};
        for (const AnswerViewModel& answer : match.rounds.at(round)->FindOpponent()->answers) {
            answers.push_back(fmt::format("{}:{}", answer.answer, answer.getScore()));
        }
        return fmt::format("{}", fmt::join(answers, " "));
    };
    const Profile bot = AIBot();
    const std::string id = Challenge(bot, 1);
    PlayTurn(id, 1);
    const MatchPtr copy = Match(id).Clone();
    copy->id = "7a1d0c52-3b9e-4f0a-9c61-2d8e5b4f7a10";
    // Works on the copy, so the stored match still has two rounds and can be used for the timing
    // below. The bot finishes the round at index 1 and opens the one at index 2.
    const MatchPtr played = Matches().autoPlayer().CreateOpponentTurn(copy);
    EXPECT_EQ(answersOf(*played, 1), "ID_AN_001 Cow:10 Duck:10");
    EXPECT_EQ(answersOf(*played, 2), "ID_O_101 Sapphire:20 Turquoise:10 Lime:10 Salmon:20");

    const float minutes = Matches().GetBotResponseMinute(bot.id, false);
    EXPECT_EQ(minutes, 1);

    // The bot needs one minute. After half a minute the match still has two rounds, and 0.6
    // minutes later, at 1.1 in total, the bot has played.
    ComeBackAfter(minutes - 0.5);
    EXPECT_EQ(Match(id).rounds.size(), 2U);
    ComeBackAfter(0.6);
    EXPECT_EQ(Match(id).rounds.size(), 3U);
}

// A bot's turn changes some records several times; each is written at its first save and once more at the end.
TEST_F(MatchManagerTest, ABotsTurnWritesARecordThatItChangesAgainOnceMoreAndLosesNothing) {
    const std::string id = Challenge(AIBot(), 1);
    PlayTurn(id, 1);
    std::map<std::string, int> writes;
    {
        // The hook may be called from several threads at once, and the map is not made for that,
        // so each count is taken under the lock.
        std::mutex counted;
        const Files::ScopedFault counting([&](Files::Operation operation, const std::filesystem::path& path) {
            if (operation == Files::Operation::Rename) {
                const std::lock_guard lock(counted);
                ++writes[path.filename().string()];
            }
            return false;
        });
        // Seventy seconds take the game past the bot's answer time of one minute without a
        // restart, so the writes counted are those of a running game.
        Wait(70s);
        FailedWrites::Get().WaitForWrites();
    }
    ASSERT_EQ(Match(id).rounds.size(), 3U) << "the bot played its round and opened the next";
    // The statistics count the finished round, the new one, and the analytics' first-time flags.
    EXPECT_EQ(writes["UserStatistic.dat"], 2);
    EXPECT_EQ(writes["UserMatch.dat"], 1);
    // A copy by value, since the restart below reads the record from the disk again. Equal counts
    // show that the change made after the first write was saved as well.
    const Statistic before = *Saved<UserStatistic>().statistic;
    ComeBackAfter(0);
    EXPECT_EQ(Saved<UserStatistic>().statistic->startRound, before.startRound);
    EXPECT_EQ(Saved<UserStatistic>().statistic->playedRound, before.playedRound);
}

TEST_F(MatchManagerTest, ASimpleBotAnswersWhenItsTimeIsUpAndNeverAfterAResignation) {
    Saved<FTUEData>().skipTutorial = true;
    Saved<FTUEData>().Save();
    const Bot bot = *Table<BotConfig>().bots.back();
    const std::string id = Challenge(*bot.profile, 0);
    // A second match against the same bot, resigned at once. It runs through the same waits and
    // must stay without a completed round.
    const std::string resigned = Challenge(*bot.profile);
    Matches().ResignMatch(resigned);

    // One minute before its time the bot has done nothing, and one minute later the round is
    // complete. The bot has also played the next round, so it is the player's turn.
    ComeBackAfter(bot.responseMinute - 1);
    EXPECT_EQ(Match(id).TotalRoundComplete(), 0);
    ComeBackAfter(1);
    EXPECT_EQ(Match(id).TotalRoundComplete(), 1);
    EXPECT_TRUE(Match(id).rounds.at(1)->FindOpponent()->played);
    EXPECT_EQ(Match(id).GetCurrentTurnPlayer(), Me().id);
    EXPECT_EQ(Match(resigned).TotalRoundComplete(), 0);
    // The player scored 0 in the challenge, so the round goes to the bot and the toast reads 0 to
    // 1.
    ExpectText("You 0 : 1 " + bot.profile->name);
    Shot("bot-toast");
}

TEST_F(MatchManagerTest, OnlyAnAIBotsTurnIsAnnouncedByTheDevice) {
    const std::string againstAI = Challenge(AIBot());
    // The player's turn leaves the match waiting for the AI bot, which gives the device something
    // to announce once the game is suspended.
    PlayTurn(againstAI, 1);
    const std::string againstSimple = Challenge(SimpleBot());

    Engine::Get().Suspend();
    EXPECT_TRUE(Service<LocalNotificationManager>().HasScheduled(againstAI));
    EXPECT_FALSE(Service<LocalNotificationManager>().HasScheduled(againstSimple));
}

TEST_F(MatchManagerTest, ATournamentMatchHasOneRoundAndNeitherItNorASoloMatchIsListed) {
    const MatchPtr match = Matches().CreateTournamentMatch(AIBot(), "ID_AN_009");
    PlayTurn(match->id, 1);
    // Unlike a usual match against a bot, this one belongs to the player. It keeps its single
    // round in the given category and is not over after the player's turn.
    EXPECT_EQ(match->ownerId, Me().id);
    ASSERT_EQ(match->rounds.size(), 1U);
    EXPECT_EQ(match->rounds[0]->categoryId, "ID_AN_009");
    EXPECT_FALSE(match->isOver());

    EXPECT_FALSE(Matches().FindMatch(Matches().CreateSoloMatch()->id));
    // Zero covers both: the tournament match and the solo match exist by now, and neither may
    // appear in the menu's list.
    EXPECT_EQ(Matches().DisplayMatches().GetAllMatchCount(), 0);
}

TEST_F(MatchManagerTest, VersionsDecideWhoMustUpdateAndWhichMatchesAreListed) {
    const MatchPtr older = Matches().CreateMatchWithMineTopic(AIBot());
    // Raising the game's version hides a match made under the older one. Naming that version as
    // previous and still playable brings it back.
    Table<MultiplayerConfig>().version = "1.9.0";
    EXPECT_EQ(Matches().DisplayMatches().GetAllMatchCount(), 0);
    Table<VersionConfig>().previous = {{.version = older->multiplayerVersion, .canBePlay = true}};
    EXPECT_EQ(Matches().DisplayMatches().GetAllMatchCount(), 1);

    EXPECT_TRUE(Matches().canBeCreateMatch(AIBot()));
    EXPECT_TRUE(Matches().canBeCreateMatch({.id = "bob", .multiplayerVersion = "1.9.0"}));
    // Versions are compared number by number: 1.10.0 is newer than 1.9.0, though as text it would
    // sort before it. The player is the one who must update here.
    EXPECT_FALSE(Matches().canBeCreateMatch({.id = "bob", .multiplayerVersion = "1.10.0"}));
    ExpectText("You need the latest version");
    // A version that cannot be read counts as an old one, so the friend is asked to update.
    EXPECT_FALSE(Matches().canBeCreateMatch({.id = "bob", .multiplayerVersion = "soon"}));
    ExpectText("Your friend needs to update");
}

TEST_F(MatchManagerTest, TheCleanUpKeepsFifteenFinishedMatchesShownOnesForADayAndUncollectedOnesForAWeek) {
    // The match is finished first and then dated back through the shared pointer, which changes
    // the stored match itself.
    const auto addFinished = [&](double hoursAgo) {
        const MatchPtr match = Matches().CreateMatchWithMineTopic(SimpleBot());
        Matches().ResignMatch(match->id);
        match->updatedTime = TimeSystem::Now().AddHours(-hoursAgo);
        return match->id;
    };
    const std::string shown = addFinished(25);
    // Older than the shown one, yet it must outlive it: while fewer than fifteen are kept, a day's
    // age drops a match just when its end has been seen.
    const std::string unseen = addFinished(26);
    Matches().GetUserMatch(shown)->endGameShown = true;
    // The bot left it, so its end pays the player once it is shown.
    const MatchPtr won = Matches().CreateMatchWithMineTopic(SimpleBot());
    won->leaver = won->GetOpponentPlayer()->id;
    won->updatedTime = TimeSystem::Now().AddHours(-27);
    Fetch();
    EXPECT_FALSE(Matches().FindMatch(shown));
    EXPECT_TRUE(Matches().FindMatch(unseen));

    for (int i = 0; i < 15; ++i) {
        addFinished(1);
    }
    Fetch();
    // Fifteen newer matches push this one out. The won match is older still but owes rewards, so
    // it stays beyond the fifteen, which makes 16.
    EXPECT_FALSE(Matches().FindMatch(unseen)) << "a resignation has nothing to collect";
    EXPECT_TRUE(Matches().FindMatch(won->id)) << "its rewards are still to be collected";
    EXPECT_EQ(Saved<UserMatch>().matches.size(), 16U);

    // Eight days is past the week that uncollected rewards are kept for, so now even this match
    // goes.
    won->updatedTime = TimeSystem::Now().AddDays(-8);
    Fetch();
    EXPECT_FALSE(Matches().FindMatch(won->id));
}

TEST_F(MatchManagerTest, TheStatisticsCountAResignationAndUsedItemsOnceAfterAReboot) {
    Reboot();
    const MatchPtr match = Matches().CreateMatchWithMineTopic(SimpleBot());
    Matches().ResignMatch(match->id);
    // The resignation has already reported the end, and this reports it again. One loss, a score
    // of -1 and a single post to the leaderboard show that the second report changes nothing.
    Matches().InvokeCompleteMatch(match);
    Service<IInventory>().Remove("extra_time", 2);
    Wait(0.5s);

    const Statistic& totals = *Saved<UserStatistic>().statistic;
    EXPECT_EQ(totals.startGame, 1);
    EXPECT_EQ(totals.startRound, 1);
    EXPECT_EQ(totals.losses, 1);
    EXPECT_EQ(totals.leaderboardScore, -1);
    EXPECT_EQ(totals.usedItems.at("extra_time"), 2);
    EXPECT_EQ(Faults().Count("leaderboard.post"), 1);
}

} // namespace
} // namespace plinkary
