/*
 * Opens the round screen, connects it to its controller and takes it down again. OnShow unwraps
 * the controller and hands it to Open, which prepares buttons, clock and currency, joins the
 * controller, collects the child hooks and starts the round's opening routine. At the end,
 * OnEndRound stops play through StopRound, TransitionExit plays the way out, and OnDestroy undoes
 * the registrations. Hooks are child components that may take over a step by answering true.
 */
#include "round/screen/CoreGameUI.h"

#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserCategory.h"
#include "core/saves/GameData.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ChildOnUse.h"
#include "foundation/json/Json.h"
#include "round/controller/CoreGameController.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/screen/CoreGameUIHandler.h"
#include "round/screen/RoundQaControls.h"
#include "round/screen/answers/AnswerField.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/answers/MobileKeyboardHandler.h"
#include "round/screen/clock/CoreGameUITimeOutControl.h"
#include "round/screen/clock/RoundTimer.h"
#include "round/screen/dice/BonusRoundUIHandler.h"
#include "round/tutorial/FTUESystem.h"

namespace plinkary {

// Defaulted here and not in the header, which only forward-declares the types of many members.
CoreGameUI::CoreGameUI() = default;
CoreGameUI::~CoreGameUI() = default;

void CoreGameUI::Awake() {
    _buttonQuit->onClick.Connect(this, &CoreGameUI::OnBack);
    _answerField->onSubmit.Connect(this, &CoreGameUI::OnSubmit);
    _animator->On("RunTimerShowAnimation", this, &CoreGameUI::RunTimerShowAnimation);
    _animator->On("OnShowAnimationComplete", this, &CoreGameUI::OnShowAnimationComplete);
    _animator->On("OnHideView", this, [this] { _answerList->HideRows(); });
}

void CoreGameUI::OnShow(const Param& param) {
    Open(Require<Handle<CoreGameController>>(param));

    // In a tutorial match the group appears once either power-up is unlocked; in other matches the
    // tutorial has no say. ArePowerupsAllowed can hide it in both cases.
    const bool tutorialHasUnlockedOne = _ftueSystem->CheckHasUnlockPowerup(ItemId::ExtraTime) ||
                                        _ftueSystem->CheckHasUnlockPowerup(ItemId::ExtraAnswer);
    _powerUpGroup->SetActive((tutorialHasUnlockedOne || !_ftueSystem->IsFTUEMatch()) && ArePowerupsAllowed());
    _isBonusRound = OpensWithBonusIntro();
    if (_isBonusRound) {
        // The copy is made later, so the handle stays empty until this callback has run.
        _bonusIntro = InstantiateLater<BonusRoundUIHandler>(
            *_overlay, {this, [this](BonusRoundUIHandler& intro) { _bonusRoundUIHandler = &intro; }},
            GetNode().Get<std::string>("bonusIntro"));
    }
}

void CoreGameUI::Open(const Handle<CoreGameController>& controller) {
    _coreGameController = controller;
    // The controls are loaded only if the template has a loader and this controller wants them;
    // otherwise _qaControls stays empty, which OnBack and TransitionExit test.
    if (_qaControlsLoader && RoundQaControls::AreWanted(*controller)) {
        _qaControls = &LoadChild(*_qaControlsLoader, "qaControls").GetOrAddComponent<RoundQaControls>();
        _qaControls->Initialize(*this);
        _qaControlsLoader->SetActive(_qaControls->GetNode().IsActiveSelf());
    }
    _buttonExtraTime->SetIsReady(true);
    _buttonExtraAnswer->SetIsReady(true);
    ShowClock();

    // Only these three items cause a redraw. The buttons do not watch the inventory, so this
    // listener must update them.
    _inventory->RegisterListener(
        {this, [this](const InventoryItem& item, int, const auto&) { OnInventoryUpdate(item); }},
        ItemFilterById({ItemId::Coins, ItemId::ExtraTime, ItemId::ExtraAnswer}));
    ShowCurrency();
    ButtonRegisterEvent();

    controller->Register(*this);
    for (CoreGameUIHandler* hook : GetNode().GetComponentsInChildren<CoreGameUIHandler>()) {
        _handlers.emplace_back(hook);
        hook->Initialize(this);
    }
    // Comes last, so that the buttons, the controller and the hooks are in place before the round
    // can begin.
    StartCoroutine(DelayStartRound());
}

// The first child that accepts the handler gets it, and the search ends there. If none accepts,
// nothing is bound.
void CoreGameUI::BindModeHandler(IGameModeHandler& handler) {
    for (BaseMonoGameModeUIHandler* uiHandler : GetNode().GetComponentsInChildren<BaseMonoGameModeUIHandler>()) {
        if (uiHandler->Accepts(handler)) {
            uiHandler->RegisterHandler(this, handler);
            return;
        }
    }
}

void CoreGameUI::OnEndRound(const std::vector<AnswerViewModel>& results, const BonusScoresList& bonusScores) {
    HideKeyBoard();
    StopRound(results, bonusScores);
    _gameData->GetProfileData<UserCategory>()->AddCategoryToPlayedList(Controller().GetRoundData()->categoryId,
                                                                       UserCategory::GameMode::Vorn);
}

void CoreGameUI::StopRound(const std::vector<AnswerViewModel>& results, const BonusScoresList& bonusScores) {
    // From here CanRevive answers false, so a clock that runs out late cannot offer a revive.
    _hasStartNewRound = false;
    _powerUpGroup->Set("interactable", false);
    // In the word list flow the hooks are not told of an end and the countdown is left alone.
    if (!Controller().isWordListVerifyFlow) {
        // The answer is ignored, but a hook that returns true still keeps EndGame from the hooks
        // after it.
        AskHooks([&](CoreGameUIHandler& hook) { return hook.EndGame(results, bonusScores); });
        StopCountDownTimer();
    }
    _timeOutControl->EndTimeoutWarning();
}

Routine CoreGameUI::TransitionExit(Param param) {
    // With the tester's answer list open, the plain screen transition replaces the Hide animation.
    if (_qaControls && _qaControls->IsAnswerListOpen()) {
        co_await BaseScreen::TransitionExit(param);
        co_return;
    }
    _animator->SetTrigger("Hide");
    co_await _animator->WaitStateFinish("Hide");
}

void CoreGameUI::OnDestroy() {
    // A screen destroyed before it was shown has no controller to leave.
    if (_coreGameController) {
        _coreGameController->UnRegister(*this);
    }
    if (_powerupManager) {
        ButtonUnRegisterEvent();
    }
}

// Asks in the order of registration and stops at the first true, so later hooks do not hear the
// call. Without hooks the answer is false.
bool CoreGameUI::AskHooks(const std::function<bool(CoreGameUIHandler&)>& ask) const {
    return std::ranges::any_of(_handlers, [&](const Handle<CoreGameUIHandler>& hook) { return ask(*hook); });
}

// Valid only after Open has set the controller; Match depends on it too.
CoreGameController& CoreGameUI::Controller() const {
    return *_coreGameController;
}

MatchData& CoreGameUI::Match() const {
    return *Controller().GetMatchData();
}

AnswerList& CoreGameUI::Answers() const {
    return *_answerList;
}

AnswerField& CoreGameUI::Field() const {
    return *_answerField;
}

PowerupButtonHandler& CoreGameUI::ExtraTimeButton() const {
    return *_buttonExtraTime;
}

} // namespace plinkary
