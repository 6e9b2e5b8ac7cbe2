/*
 * Gives each player a data folder, and lets them take turns on one server through a shared folder.
 * Switching phones quits the running game, points `options` at the other folder and relaunches.
 */
#include "support/game/MatchTest.h"

#include "matches/play/BackupMatchPlaying.h"

namespace plinkary {

void MatchTest::PickUpPhone(const std::string& name, TimeSpan later) {
    Quit();
    options.dataDir = _phones / name;
    // True just when the folder was made now, which tells a new player from a returning one.
    const bool isNew = std::filesystem::create_directory(options.dataDir);
    if (isNew) {
        std::filesystem::create_directory(_phones / "server");
        // The link makes this phone's "server" folder the common one, so matches created on one
        // phone can be fetched on another.
        std::filesystem::create_directory_symlink(_phones / "server", options.dataDir / "server");
        // `Launch` has cleared these flags for the previous phone, and this folder is still empty.
        hasConsented = true;
        hasTakenDailyBonus = true;
    }
    Relaunch(later);
    if (isNew) {
        LogInAsGuest(name);
        _players[name] = Me();
    } else {
        Boot();
        Wait(1s);
    }
}

MatchData& MatchTest::Match(const std::string& matchId) {
    const MatchPtr match = Matches().FindMatch(matchId);
    if (!match) {
        throw std::out_of_range("The match is not on this phone");
    }
    return *match;
}

void MatchTest::PlayTurn(const std::string& matchId, int score) {
    EXPECT_EQ(Match(matchId).GetCurrentTurnPlayer(), Me().id);
    AnswerViewModel answer;
    answer.state = AnswerViewModel::State::correct;
    answer.score = score;
    const MatchPtr match = Matches().FindMatch(matchId);
    Service<BackupMatchPlaying>().CommitTurn(match, {answer}, {}, 45);
    Matches().NewRound(*match);
    Wait(0.5s);
}

std::string MatchTest::Challenge(const Profile& opponent, int score) {
    const std::string matchId = Matches().CreateMatchWithMineTopic(opponent)->id;
    PlayTurn(matchId, score);
    return matchId;
}

void MatchTest::Fetch() {
    Matches().FetchAllMatches();
    Wait(0.5s);
}

} // namespace plinkary
