/*
 * Declares the component that links the mode handler's signals, the controller's listener calls
 * and the time trial's screen. Screen(), Game() and Model() look their objects up on each call,
 * and the model lives in the controller, so the handler itself keeps little more than its category
 * timer, the label's animation and the state of the skip offer. RegisterHandler makes the
 * connections and OnDestroy takes back those that could outlast it on the screen.
 */
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "progression/timetrial/TimeTrialAnswerView.h"
#include "progression/timetrial/TimeTrialModel.h"
#include "round/controller/ICoreGameListener.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/TimeTrialModeHandler.h"
#include "round/powerups/PowerUpConfig.h"

namespace plinkary {

class GameData;
class InGameNotificationSystem;
class LocalizationSystem;
class TimeTrialModeCoreGameController;
class TimeTrialModeCoreGameUI;

/// The time trial on its screen: the category's title, its own short timer, the "+N" of each time bonus, and when a
/// category is finished: by a valid answer, the skip, its timer or the last answer found.
class TimeTrialModeUIHandler final : public MonoGameModeUIHandler<TimeTrialModeHandler>, public ICoreGameListener {
public:
    void OnNewRound(const CategoryPtr& category) override;
    void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) override;
    void OnDuplicatedAnswer(const AnswerViewModel& answer) override;
    void OnNoMoreAnswer() override;

    void FinishRound();
    // Marks no outcome on the entry, unlike OnExtraAnswer, which sets PowerUp on an open one
    // before finishing it.
    void OnPowerUpNextCategory() { FinishRound(); }
    void OnExtraAnswer(bool success, const MetaDataDict& data);
    void OnTimerShow();
    void PlayBonusScoreAnimation(Seconds timeBonus);

private:
    void RegisterHandler(TimeTrialModeHandler& handler) override;
    void OnDestroy() override;

    void OnInitialized(Seconds startRoundTime, Seconds timePerCategory);
    void OnStartGame();
    void OnBonusTime(Seconds timeBonus);
    void OnCategoryChanged(bool hasBonus, int bonusDuration);
    void OnRunEnded();
    // Replaces a running timer and gives the category its full time again once the delay is over.
    void RestartCategoryTimer(Seconds delay);
    Routine CategoryTimer(Seconds delay);
    Routine FinishRoutine();
    void OfferSkip();
    void WithdrawSkip();

    TimeTrialModeCoreGameUI& Screen() const;
    TimeTrialModeCoreGameController& Game() const;
    TimeTrialModel& Model() const;

    Inject<InGameNotificationSystem> inGameNotification{this};
    Inject<GameData> _gameData{this};
    Inject<LocalizationSystem> _localization{this};
    Child<Label> _categoryTitle{this, "categoryTitle"};
    Child<Label> _timeBonusLabel{this, "timeBonus"};
    Child<ProgressBar> _timeTillNextCategoryLeft{this, "categoryTimerLeft"};
    Child<ProgressBar> _timeTillNextCategoryRight{this, "categoryTimerRight"};
    Child<TimeTrialAnswerView> answerView{this, "ladder"};

    RoutineHandle _nextCatTimeUpdateRountine;
    Tween _timeBonusSequences;
    // Holds until OnInitialized brings the mode's own value.
    Seconds _timePerCategory{10};
    // True between OfferSkip and WithdrawSkip, so that an offer is taken back once however many
    // paths ask for it.
    bool _isSkipOffered = false;
};

} // namespace plinkary
