/*
 * Plays matches in the booted game and checks which bonuses get paid and how a round that cannot
 * be played is left. The fixture boots the services and makes one-player matches, which reach
 * CoreGameController either directly or through MemCached. A round is started, answered and ended
 * before its bonus records are read, and its turn is marked as played before the next round is
 * asked for.
 */
#include "core/config/PVGameDatabase.h"
#include "core/state/MemCached.h"
#include "round/categories/CategoryDB.h"
#include "round/config/GameModeConfig.h"
#include "round/controller/CoreGameController.h"
#include "round/modes/GameModes.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

#include <set>

namespace plinkary {
namespace {

class RoundInTheGameTest : public GameTest, public Owner {
protected:
    RoundInTheGameTest() { Boot(); }

    static MatchPtr MatchIn(const std::string& categoryId) {
        return MatchData::CreateGameAndInitializeRound(categoryId, {std::make_shared<Profile>()});
    }
};

TEST_F(RoundInTheGameTest, TheConfiguredBonusModesAllPayOverAMatch) {
    const auto categories = Service<PVGameDatabase>().Get<CategoryDB>();
    const std::string firstCategory = categories->AvailableCategoryIds(nullptr).front();
    const MatchPtr match = MatchIn(firstCategory);
    GameModeData& modes = match->gameModeData;
    modes.CloneGameMode(Service<PVGameDatabase>().Get<GameModeConfig>()->gameModes);
    // Find gives the pointer held in the list, so erase takes out that very entry, and only from
    // the match's own copy of the modes.
    std::erase(modes.gameModes, modes.Find<TimeTrialMode>());

    std::set<std::type_index> paidKinds;
    do {
        CoreGameController controller;
        controller.RunGameWithAI({}, match, nullptr);
        controller.AIRequestStartRound();
        for (const Answer& answer : controller.category->answers) {
            controller.SubmitAnswer(answer.answer, false, 1s, false);
        }
        controller.RequestEndRound();
        for (const auto& record : controller.BonusScores()) {
            // typeid needs a reference to the record to see its real kind; asked of the shared
            // pointer, it would name one type for all of them.
            if (const BaseBonusScores& bonuses = *record; bonuses.GetTotalScore() > 0) {
                paidKinds.insert(typeid(bonuses));
            }
        }
        // Must come before NewRound, which waits for the last round to be played and returns false
        // once the match is over, ending the loop.
        match->LastRound()->players[0]->played = true;
    } while (match->NewRound(firstCategory));

    EXPECT_EQ(paidKinds.size(), 4u) << "quick draw, combo, arcade combo and precision";
    EXPECT_NE(modes.Find<LetterRoundBonusMode>()->letter, "");
    EXPECT_NE(modes.Find<FreeStyleLetterRoundMode>()->letter, "");
}

TEST_F(RoundInTheGameTest, ARoundWhoseCategoryIsNotOnThisDeviceIsLeftWithoutATurn) {
    std::string nextScene;
    Service<UIManager>().OnStartLoadScene.Connect(this, [&](const SceneBuilder& scene) { nextScene = scene.Name; });
    MemCached::Set(MatchData::CacheKey, MatchIn("not_downloaded"));

    CoreGameController controller;
    // Ending a round that never got its category must not raise this event.
    controller.OnEndGame.Connect([] { ADD_FAILURE() << "A turn would be saved"; });
    controller.RunGame();
    controller.RequestEndRound();

    WaitFor("the menu", [&] { return nextScene == "Menu"; });
    EXPECT_TRUE(TestLog::Contains("not_downloaded"));
    EXPECT_EQ(controller.CoreGameUi<BaseUI>(), nullptr);
}

} // namespace
} // namespace plinkary
