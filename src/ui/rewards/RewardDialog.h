#pragma once

#include "engine/widgets/Button.h"
#include "ui/rewards/RewardStage.h"
#include "ui/rewards/RewardUiData.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/BankRollView.h"
#include "ui/widgets/FlyToBankroll.h"

namespace plinkary {

class GameEventManager;
class IExchangeManager;
class IInventory;
class InGameNotificationSystem;
class IAds;
class PVGameDatabase;

/// Presents, one after another, rewards that are in the inventory already; it grants only the bonus for watching an ad.
/// Its parameter is a `Parameter`, a `RewardUiData` or a vector of them.
class RewardDialog final : public BaseScreen {
public:
    using RewardUiData = plinkary::RewardUiData;

    struct Parameter {
        bool hasTitle() const { return !title.empty(); }

        /// Anything but empty plays the template's title before each reward.
        std::string title;
        std::vector<RewardUiData> rewards;
    };

    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnHide(const Param& param) override;
    /// Claims the reward on show.
    void OnBack() override;
    void OnClickWatchAd();

private:
    void Awake() override;

    RewardUiData& Shown() { return _parameter.rewards.at(_shownIndex); }
    bool IsLast() const { return _shownIndex + 1 >= _parameter.rewards.size(); }
    /// What the entries from `first` on add to the shown entry's currency: all of it is held already.
    int StillToCome(std::size_t first) const;
    void SetupReward();
    void SetupBankRoll();
    void ShowQuantity();
    Routine UpdateCountdownTimer(std::string format, TimeSpan timeLeft);
    void AnimationIn(bool firstTime);
    Routine FlyToBank();
    void PlayFlySound();

    Button& WatchAd();
    Routine CheckButtonWatchAd();
    void OnWatchAdsSuccess();

    void MoveOn();
    Routine ExitAndEnter();
    Routine Leave();
    Routine ClearStage();
    Routine ShowAvatarFrameEvolutions();
    void HoldToasts(bool hold);

    Inject<GameEventManager> _gameEvent{this};
    Inject<IInventory> _inventory{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<InGameNotificationSystem> _notifications{this};
    Inject<IAds> _ads{this};
    Inject<UIManager> _uiManager{this};

    Child<RewardStage> _stage{this, "."};
    ChildList<BankRollView> _bankRolls{this, "bankRoll"};
    Child<Image> _flyingIcon{this, "flyingIcon"};
    Child<FlyToBankroll> _fly{this, "flyingIcon"};
    Child<Label> _quantity{this, "quantity"};
    Child<Label> _body{this, "rewardBody"};
    Child<Button> _claim{this, "claim"};
    Child<Node> _watchAdSlot{this, "watchAdSlot"};
    Handle<Button> _watchAd;

    Parameter _parameter;
    std::size_t _shownIndex = 0;
    /// A doubled reward that the disk refused, paid when it takes writes again.
    Handle<BankRollView> _targetBankroll;
    /// False while the offer of an ad is open.
    bool _canClaim = true;
    bool _moveOnAfterFlight = false;
    bool _isChanging = false;
    bool _isStageClear = true;
    bool _holdsToasts = false;
};

} // namespace plinkary
