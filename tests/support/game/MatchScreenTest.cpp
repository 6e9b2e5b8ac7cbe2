/*
 * Prepares a player who is past her first match, and builds matches with given scores. `SetUp`
 * saves that flag and reboots to reach the menu. `MatchWithScores` fills in the turns directly,
 * without playing them, and then saves the match.
 */
#include "support/game/MatchScreenTest.h"

#include "foundation/time/DeviceClock.h"
#include "matches/bots/BotAIConfig.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {

void MatchScreenTest::SetUp() {
    PickUpPhone("Ada");
    Saved<UserStatistic>().statistic->hasPlayFirstMatch = true;
    Saved<UserStatistic>().Save();
    Reboot();
    ExpectMenu();
}

MatchPtr MatchScreenTest::MatchWithScores(const std::vector<std::pair<int, int>>& scores) {
    const auto bot = Service<PVGameDatabase>().Get<BotAIConfig>()->bots.front();
    const MatchPtr match = Matches().CreateMatchWithMineTopic(*bot->profile);
    const auto play = [](RoundPlayerData& turn, int score) {
        // An `unplayed` score leaves the turn untouched: the pair {3, unplayed} is a round that
        // Ada has played and the bot has not.
        if (score != unplayed) {
            turn.played = true;
            turn.answers = {Said("Lion", score)};
        }
    };
    for (std::size_t index = 0; index < scores.size(); ++index) {
        // The match is created with its first round, so three pairs add two rounds.
        const RoundPtr round = index == 0 ? match->LastRound() : Matches().NewRound(*match);
        play(*round->FindPlayer(), scores[index].first);
        play(*round->FindOpponent(), scores[index].second);
    }
    // Or the bot would find its turn overdue.
    Matches().GetUserMatch(match->id)->myLastUpdatTime = DeviceClock::Now();
    Matches().SaveUserMatch();
    return match;
}

AnswerViewModel MatchScreenTest::Said(std::string text, int score, AnswerViewModel::State state) {
    AnswerViewModel answer;
    answer.answer = std::move(text);
    answer.score = score;
    answer.state = state;
    return answer;
}

} // namespace plinkary
