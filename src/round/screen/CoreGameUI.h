#pragma once

#include "engine/scene/Templates.h"
#include "foundation/time/DateTime.h"
#include "round/controller/ICoreGameListener.h"
#include "round/controller/RoundServices.h"
#include "round/powerups/PowerUpConfig.h"
#include "round/powerups/PowerUpType.h"
#include "round/screen/clock/RoundClock.h"
#include "ui/screens/BaseScreen.h"

#include <optional>

namespace plinkary {

class Animator;
class AnswerField;
class AnswerList;
class BonusRoundUIHandler;
class Button;
class CoreGameController;
class CoreGameUIHandler;
class CoreGameUITimeOutControl;
class Dice;
class FTUESystem;
class GameData;
class GameEventManager;
class IInventory;
class IPlayerDirectory;
class ITournamentRules;
class Label;
class MatchData;
class MobileKeyboardHandler;
class PVGameDatabase;
class PowerupButtonHandler;
class PowerupManager;
class RoundQaControls;
class RoundTimer;
struct InventoryItem;

/// The screen on which a round is played. It tells its controller when the round may start and when it is over, runs
/// the clock, and shows what the controller reports. Its template is a `RoundFrame`.
///
/// The definitions follow a round's course: CoreGameUIStart.cpp, then CoreGameUIClock.cpp and CoreGameUIAnswers.cpp,
/// with showing and leaving in CoreGameUI.cpp.
class CoreGameUI : public BaseScreen, public ICoreGameListener, public IRoundScreen {
public:
    static constexpr float quitSpeedScale = 45;

    CoreGameUI();
    ~CoreGameUI() override;

    /// The parameter is a `Handle<CoreGameController>`.
    void OnShow(const Param& param) override;
    /// Quits: the clock runs down within a second, and no revive is offered.
    void OnBack() override;
    Routine TransitionExit(Param param) override;
    void BindModeHandler(IGameModeHandler& handler) override;

    void OnNewRound(const CategoryPtr& category) override;
    void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) override;
    void OnScoreBonus(const AnswerViewModel& answer, const BaseBonusScores& bonusScores) override;
    void OnDuplicatedAnswer(const AnswerViewModel& answer) override;
    void OnEndRound(const std::vector<AnswerViewModel>& results, const BonusScoresList& bonusScores) override;

    CoreGameController& Controller() const;
    MatchData& Match() const;
    AnswerList& Answers() const;
    AnswerField& Field() const;
    PowerupButtonHandler& ExtraTimeButton() const;

    /// Plays the show animation and asks the controller to start; in a bonus round, after the intro.
    void StartRound();
    /// Brings in the answers that the show animation held back for a letter dialog.
    void PlayShowAnswerViewAnim();
    /// Keeps the rolled die beside the field.
    void ShowRolledDie(std::string_view letter);
    bool IsBonusRound() const { return _isBonusRound; }
    bool IsShowAnimationPlaying() const { return _isShowAnimationPlaying; }
    bool IsRoundRunning() const { return _hasStartNewRound; }

    const RoundClock& Clock() const { return _clock; }
    void SetRoundDuration(Seconds duration);
    /// See `RoundClock::ReserveOpening`.
    void ReserveOpening(Seconds window);
    void ExtraTime(Seconds time);
    virtual bool TimeUp() const { return _clock.IsUp(); }
    /// Rewinds the clock and runs it.
    virtual void StartCountDownTimer();
    virtual void StopCountDownTimer();
    /// The time that passes meanwhile is charged afterwards, unless this is the tester's pause.
    void HoldClock(bool held) { _isPause = held; }
    void OnPauseButton();
    bool IsPaused() const { return _isPause; }
    float CountDownSpeedScale() const { return _countDownSpeedScale; }
    /// Whole seconds since the clock was last started.
    std::int64_t GetPlayTime() const;

    virtual void OnSubmit(const std::string& answer);
    virtual void OnExtraTime(bool isSuccess, const MetaDataDict& data);
    virtual void OnExtraAnswer(bool isSuccess, const MetaDataDict& data);

    /// `Show` and `Hide` are for the round's start and end, the other two for a dialog in between.
    void ShowKeyBoard();
    void HideKeyBoard();
    void FocusKeyBoard();
    void UnFocusKeyBoard();

    /// Set before the show animation, it holds the answers back until `PlayShowAnswerViewAnim`.
    bool willShowRandomLetterDialog = false;

    /// The clock's bar has begun to come in.
    Signal<> OnCountdownTimerShowAnimation;
    Signal<> onDebugPause;
    Signal<> onQuit;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    /// What every kind of round does when shown: it joins the controller and begins the start sequence.
    void Open(const Handle<CoreGameController>& controller);
    /// Whether one of the hooks answers true.
    bool AskHooks(const std::function<bool(CoreGameUIHandler&)>& ask) const;
    /// The end of a round without what is particular to a versus one.
    void StopRound(const std::vector<AnswerViewModel>& results, const BonusScoresList& bonusScores);

    virtual void OnShowAnimationComplete();
    /// Waits until the player can begin, then opens the keyboard and starts the clock.
    virtual Routine DelayNewRound();
    /// The answers ended with the return key while the round's intro played, once the clock runs.
    Routine SubmitTypedAhead(std::vector<std::string> answers);
    virtual Routine CountDownRoutine();
    virtual void UpdateTimer(Seconds deltaTime);
    /// Call it after changing `_clock`.
    void ShowClock();

    virtual void ButtonRegisterEvent();
    virtual void ButtonUnRegisterEvent();
    virtual void OnInventoryUpdate(const InventoryItem& item);
    /// The seconds that a power-up with these settings adds.
    static Seconds ExtraTimeOf(const MetaDataDict& data);

    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<PowerupManager> _powerupManager{this};
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};

    Child<Label> _categoryTitle{this, "categoryTitle"};
    Child<Label> _currencyLabel{this, "currency"};
    Child<Node> _powerUpGroup{this, "powerUps"};
    Child<PowerupButtonHandler> _buttonExtraTime{this, "extraTime"};
    Child<PowerupButtonHandler> _buttonExtraAnswer{this, "extraAnswer"};

    RoundClock _clock;
    bool _isShowAnimationPlaying = false;
    /// Whether a judged answer raises its sound.
    bool _enableSubmitSound = true;

private:
    Routine DelayStartRound();
    Routine PlayShowAnim();
    void RunTimerShowAnimation();
    bool OpensWithBonusIntro() const;
    bool ArePowerupsAllowed() const;
    std::optional<PowerUpType> FindUnlockedPowerup() const;
    Routine ShowExplainDialog(PowerUpType type);

    Routine RunClock();
    Routine SitOutPause(Seconds pausedAt);
    Routine QuitRoutine();
    bool CanRevive() const;
    void OnReviveResult(const Param& result);
    void SetPause(bool paused);

    void ShowCurrency();

    Inject<FTUESystem> _ftueSystem{this};
    Inject<IPlayerDirectory> _players{this};
    Inject<ITournamentRules> _tournamentRules{this};

    Child<Animator> _animator{this, "screenAnimator"};
    Child<CanvasGroup> _content{this, "roundContent"};
    Child<Button> _buttonQuit{this, "quit"};
    Child<RoundTimer> _timer{this, "timer"};
    Child<CoreGameUITimeOutControl> _timeOutControl{this, "."};
    Child<AnswerList> _answerList{this, "answers"};
    Child<AnswerField> _answerField{this, "answerField"};
    Child<MobileKeyboardHandler> _mobileKeyboardHandler{this, "."};
    Child<Node> _fieldRow{this, "fieldRow"};
    Child<Node> _overlay{this, "roundOverlay"};
    OptionalChild<Node> _qaControlsLoader{this, "qaControlsLoader"};
    Handle<RoundQaControls> _qaControls;

    // Few rounds show these, and they were about a third of what the screen cost to make.
    Handle<Dice> _diceUI;
    Handle<BonusRoundUIHandler> _bonusRoundUIHandler;
    LaterCopy _bonusIntro;

    Handle<CoreGameController> _coreGameController;
    std::vector<Handle<CoreGameUIHandler>> _handlers;

    bool _hasStartNewRound = false;
    bool _isBonusRound = false;
    bool _isAnswerViewHeldBack = false;
    bool _isTimerIntroDue = false;
    bool _mayExplainPowerup = false;
    bool _isQuitingGame = false;
    int _numberOfRevives = 0;

    RoutineHandle _roundCountDownRoutine;
    std::optional<DateTime> _startGameTimer;
    /// How long the clock has run: the time stamp of each answer.
    Seconds _timeElapsed{};
    float _countDownSpeedScale = 1;
    bool _isPause = false;
    bool _debugPause = false;
};

} // namespace plinkary
