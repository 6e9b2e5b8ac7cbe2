#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "menus/bonus/BonusWinSpot.h"
#include "menus/bonus/BonusWinTracker.h"
#include "ui/widgets/MySlider.h"

namespace plinkary {

class GameEventManager;
class IExchangeManager;
class LocalizationSystem;
class UIManager;
struct ExchangeOutputData;

/// The win bonus on the menu: a light for each round won, a tap to collect when all are lit, then a count-down.
class BonusWinButton final : public Component {
public:
    static constexpr std::string_view lastBonusCountKey = "last_win_bonus_count";

    /// Pays a complete bonus. In debug mode a tap while collecting counts a win instead.
    void OnButtonBonus();
    /// Flashes the lights that have come on since the last call, even in an earlier session.
    void PlayAnimationActiveBonus();
    void UpdateUI();
    BonusButtonState GetBonusButtonState() const;
    void SetWinMatch(int count);

    /// For the template's cues: the entrance hides the lights and shows them one by one, a collection resets the
    /// count shown.
    void HideSpots();
    void PlayAnimationShowSpots();
    void Reset();

private:
    void Awake() override;
    void Start() override;
    Routine FollowInteractable();
    Routine CountDown();
    void OnCollected(const ExchangeOutputData& output, TimeSpan coolDown);
    void SpotLights(bool on);
    void FlashBackground();

    Inject<BonusWinTracker> _bonusWinTracker{this};
    Inject<GameData> _gameData{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<LocalizationSystem> _localizeSystem{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};

    Child<Button> _btnBonus{this, "."};
    ChildList<BonusWinSpot> _spots{this, "spot"};
    Child<MySlider> _sliderTimer{this, "bonusTimer"};
    Child<Node> _background{this, "bonusBackground"};
    Child<Animator> _animator{this, "spotsAnimator"};

    int _winCountConfig = 0;
    int _oldWinCount = 0;
    Tween _sequenceSpotLights;
    Tween _backgroundFlash;
    RoutineHandle _countDown;
};

} // namespace plinkary
