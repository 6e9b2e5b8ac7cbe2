/*
 * Joins the experience bar, the next reward and the avatar in one screen, with a single flag that
 * decides whether the player may move on. Setup shows the state before the award, the entrance
 * starts the award, and the exit stops whatever is still running.
 */
#pragma once

#include "core/exchange/Grant.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ParticleBurst.h"
#include "matches/ranks/ProgressBarHandler.h"
#include "ui/avatars/AvatarView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class GameEventManager;
class IInventory;
struct RankUpReward;

/// Awards the pending experience and the reward of each rank passed, and shows both.
class RankProgressScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnNextButton();

private:
    void Awake() override;
    std::shared_ptr<Profile> MyProfile() const;
    // `rank` is the rank already held; the reward shown belongs to the one after it.
    void ShowNextReward(int rank);
    void SetAnimating(bool isAnimating);

    Routine AwardAndAnimate();
    // Returns copies of what it added, in rising order of rank, without the ranks that give
    // nothing.
    std::vector<RankUpReward> GrantRankRewards(int fromRank, int toRank);
    Routine ShowRewardDialog(RankUpReward reward);

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IInventory> _inventory{this};
    Inject<UIManager> _uiManager{this};

    Child<AvatarView> _avatarView{this, "avatar"};
    Child<ProgressBarHandler> _progressBarHandler{this, "."};
    Child<Node> _rewardGroup{this, "rewardGroup"};
    Child<Image> _rewardIcon{this, "nextRewardIcon"};
    Child<Label> _rewardsAmount{this, "nextRewardAmount"};
    Child<ParticleBurst> _rankUpPS{this, "rankUpBurst"};
    // Keeps the retry of a refused save, and is released once a save goes through.
    GrantHold _awaitingDisk;
    Child<Button> _next{this, "next"};

    // Change it through `SetAnimating`, which keeps the button in step.
    bool _isAnimating = false;
};

} // namespace plinkary
