#pragma once

#include "matches/manager/MatchManager.h"
#include "support/game/OnlineGameTest.h"

#include <map>

namespace plinkary {

/// Guests on phones of their own, which share one built-in server. One phone is switched on at a time.
class MatchTest : public OnlineGameTest {
protected:
    MatchTest() : _phones(options.dataDir) {}

    /// Switches to that player's phone, on which they are logged in, and lets start-up's fetch finish.
    void PickUpPhone(const std::string& name, TimeSpan later = {});
    /// Of a player whose phone has been picked up before.
    const Profile& Player(const std::string& name) const { return _players.at(name); }

    MatchManager& Matches() { return Service<MatchManager>(); }
    /// The stored copy. Throws when there is none.
    MatchData& Match(const std::string& matchId);
    /// Plays the last round as the round scene does, with one answer worth `score`, and lets the requests run out.
    void PlayTurn(const std::string& matchId, int score);
    /// Creates a match and plays its first turn. Gives its id.
    std::string Challenge(const Profile& opponent, int score = 1);
    void Fetch();

private:
    std::filesystem::path _phones;
    std::map<std::string, Profile> _players;
};

} // namespace plinkary
