/*
 * Fills one label with both players' names and their total wins, looked up by player id.
 */
#include "round/screen/dialogs/EndGameScreen.h"

#include "core/player/Profile.h"
#include "foundation/text/Format.h"
#include "round/match/MatchData.h"

namespace plinkary {

void EndGameScreen::OnSetup(const Param& param) {
    const MatchPtr match = param.Shared<MatchData>();
    // The lines below index players 0 and 1, so with fewer, or without a match, the label keeps
    // its text.
    if (!match || match->players.size() < 2) {
        return;
    }
    const Profile& first = *match->players[0];
    const Profile& second = *match->players[1];
    ScoreByPlayer wins = match->GetTotalWinScore();
    const int firstWins = wins[first.id];
    const int secondWins = wins[second.id];
    _content->SetText(Format("Match is over!\n{0} vs {1}\n{2} - {3}", first.GetDisplayName(), second.GetDisplayName(),
                             firstWins, secondWins));
}

} // namespace plinkary
