/*
 * Follows a round in play through the ways it can end: finished, cut short by a new start,
 * suspended, or left without its match. GiveThreeAnswers stops with the round still open, and the
 * tests that use it then quit, suspend, delete the match or pick up the phone again before they
 * read the saved state. An empty matchId in the backup means that no round is left to submit.
 */
#include "core/config/PVGameDatabase.h"
#include "core/state/MemCached.h"
#include "engine/Engine.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/play/PlayMatchJob.h"
#include "matches/play/ProfileBackupMatch.h"
#include "round/match/UserMatch.h"
#include "round/screen/CoreGameUI.h"
#include "round/statistics/UserStatistic.h"
#include "round/tutorial/FTUEData.h"
#include "support/game/MatchTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

class RoundSceneTest : public MatchTest {
protected:
    void SetUp() override {
        PickUpPhone("Ada");
        Saved<FTUEData>().skipTutorial = true;
        patience = 70s;
    }

    /// Starts round 1 against an AI bot and gives three answers. Gives the match's id.
    std::string GiveThreeAnswers() {
        const auto bot = Service<PVGameDatabase>().Get<BotAIConfig>()->bots.front();
        const MatchPtr match = Matches().CreateMatchWithMineTopic(*bot->profile);
        // Set before the match is saved and cached, so that the saved match, the cached one and
        // the animals entered below agree on the category.
        match->rounds[0]->categoryId = "ID_AN_009";
        Matches().SaveUserMatch();
        // LoadScene is given only a name, so the match must be in the cache before the scene
        // loads.
        MemCached::Set(MatchData::CacheKey, match);
        Service<UIManager>().LoadScene("CoreGame");
        WaitFor("the answer field", [this] { return GetDriver().CanType(); });
        // Four entries make three answers: the second "lion" is a repeat and is not kept, which
        // puts "giraffe" at index 2. The pauses also build up the play time checked later.
        for (const char* answer : {"lion", "zebra", "lion", "giraffe"}) {
            Enter(answer);
            Wait(1s);
        }
        return match->id;
    }

    void ExpectRoundOneCountedOnce(const std::string& matchId) {
        const MatchData& match = Match(matchId);
        ASSERT_EQ(match.rounds.size(), 2U);
        const auto turn = match.rounds[0]->FindPlayer();
        ASSERT_EQ(turn->answers.size(), 3U);
        EXPECT_EQ(turn->answers[2].original, "giraffe");
        EXPECT_GE(turn->playTime, 2);
        EXPECT_FALSE(match.rounds[1]->DidUserPlayedThisRound());
        EXPECT_EQ(match.GetCurrentTurnPlayer(), Me().id);
        EXPECT_EQ(Saved<UserStatistic>().statistic->playedRound, 1);
        EXPECT_EQ(Saved<ProfileBackupMatch>().matchId, "");
    }
};

TEST_F(RoundSceneTest, AFinishedRoundIsSavedAndLeadsToTheExperienceAward) {
    const std::string id = GiveThreeAnswers();
    Tap("quit");
    ExpectUi("Game.RankProgressScreen");

    PickUpPhone("Ada");
    ExpectRoundOneCountedOnce(id);
}

TEST_F(RoundSceneTest, ARoundCutShortIsSubmittedOnceAtTheNextStart) {
    const std::string id = GiveThreeAnswers();
    // The second launch shows that the first one cleared the backup: a round submitted again would
    // raise playedRound to 2.
    for (int launch = 0; launch < 2; ++launch) {
        PickUpPhone("Ada");
        ExpectRoundOneCountedOnce(id);
    }
}

// The round is backed up at the end of an answer's frame; a phone that suspends the game first may never run another.
TEST_F(RoundSceneTest, AnAnswerGivenJustBeforeTheGameIsSuspendedIsBackedUp) {
    GiveThreeAnswers();
    // Called directly, so that no frame runs between the answer and Suspend. Three kept answers
    // and this one make 4.
    FindObjectOfType<CoreGameUI>()->OnSubmit("hyena");
    Engine::Get().Suspend();
    EXPECT_EQ(Saved<ProfileBackupMatch>().answerViewModels.size(), 4U);
    Engine::Get().Resume();
}

TEST_F(RoundSceneTest, ABackupWhoseMatchIsGoneIsDiscarded) {
    Saved<UserMatch>().DeleteMatch(GiveThreeAnswers());
    Matches().SaveUserMatch();

    PickUpPhone("Ada");
    EXPECT_EQ(Saved<ProfileBackupMatch>().matchId, "");
}

TEST_F(RoundSceneTest, ThePlayMatchJobGivesUpOnAMissingMatch) {
    std::make_shared<PlayMatchJob>(std::map<std::string, std::string>{{"matchId", "gone"}})->Run();
    // Looked at straight after Run, since the wait below would also succeed if the cover had never
    // come up.
    EXPECT_TRUE(Service<UIManager>().LoadingShowing());
    WaitFor("the cover to go", [this] { return !Service<UIManager>().LoadingShowing(); });
    EXPECT_FALSE(SeesUi("Game.ResultScreen"));
}

} // namespace
} // namespace plinkary
