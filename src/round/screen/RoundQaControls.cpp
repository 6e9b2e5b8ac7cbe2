/*
 * Gives testers a pause button, extra coins, a list of the category's answers and, in the
 * word-list tool, a way to move on to another category. Everything acts through the screen handed
 * to Initialize, which must therefore come first. Changing category takes two steps:
 * SwithToCategoryView holds the clock and opens the list, and OnSelectCategory releases it and
 * requests the new round.
 */
#include "round/screen/RoundQaControls.h"

#include "core/debug/DebugMode.h"
#include "core/inventory/IInventory.h"
#include "round/categories/CategoryDB.h"
#include "round/categories/CategoryListParameter.h"
#include "round/controller/CoreGameController.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/answers/AnswerField.h"
#include "round/screen/modes/DebugWordToolUIHandler.h"
#include "round/screen/reveal/RevelationDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

bool RoundQaControls::AreWanted(const CoreGameController& controller) {
    return DebugMode::DebugEnable() || controller.isWordListVerifyFlow;
}

void RoundQaControls::Initialize(CoreGameUI& screen) {
    // Has to be stored before the next line, as IsVerifying reads the controller through it.
    _screen = &screen;
    // Pretending to be production hides the controls even where AreWanted had them made.
    SetActive((DebugMode::DebugEnable() || IsVerifying()) && !DebugMode::PretendProductionMode());
    _buttonPause->SetActive(DebugMode::DebugEnable());

    _revealAnswerGroup->onClick.Connect(this, &RoundQaControls::SwithToAnswerRevelation);
    _buttonPause->onClick.Connect(&screen, &CoreGameUI::OnPauseButton);
    _buttonCoins->onClick.Connect(this, &RoundQaControls::OnDebugIncreaseCoin);
}

void RoundQaControls::OnNewRound(const Category& category) {
    if (!IsVerifying()) {
        return;
    }
    // In a bonus round CoreGameUI::OnNewRound sets the letter again right after this call, so this
    // value does not last there.
    _screen->Field().SetFirstLetter(DebugMode::EnableAutofillFirstLetter() ? category.letter : "");
    for (DebugWordToolUIHandler* tool : _screen->GetNode().GetComponentsInChildren<DebugWordToolUIHandler>()) {
        tool->UpdateBonusLetter(category.letter, _screen->Match());
        tool->ResetScoreAndAnswer();
    }
}

void RoundQaControls::OnDebugIncreaseCoin() {
    _inventory->Add(ItemId::Coins, IsVerifying() ? 10000 : 30);
}

void RoundQaControls::SwithToAnswerRevelation() {
    const CategoryPtr category = _screen->Controller().category;
    if (!category) {
        return;
    }
    _screen->UnFocusKeyBoard();
    _isAnswerListOpen = true;
    const RevelationUIData data{
        .onAnswerSelect = {this, [this](const std::string& answer) { _screen->Field().SetText(answer); }},
        .category = category,
    };
    _uiManager->Show<RevelationDialog>(data)->AddEventOnHide({this, &RoundQaControls::OnAnswerListClosed});
}

void RoundQaControls::OnAnswerListClosed() {
    _isAnswerListOpen = false;
    // The round can end while the list is open, and then the keyboard must not come back.
    if (_screen->IsRoundRunning()) {
        _screen->FocusKeyBoard();
    }
}

void RoundQaControls::SwithToCategoryView() {
    _screen->UnFocusKeyBoard();
    // The letter belongs to the category being left, so it is emptied before another is chosen.
    if (const auto mode = _screen->Match().gameModeData.Find<FreeStyleLetterRoundWordListMode>()) {
        mode->letter.clear();
    }
    _screen->HoldClock(true);
    _screen->SetRoundDuration(RoundClock::ROUND_DURATION);

    const CoreGameController& controller = _screen->Controller();
    const bool nonUS = _screen->Match().IsNonUSMatch();
    _uiManager->Show(CategoryListParameter::screenName,
                     CategoryListParameter{
                         .categoryDb = controller.categoryDb,
                         .categories = IdsOf(controller.categoryDb->AvailableCategory(&*_localizationSystem, nonUS)),
                         .defaultCategory = controller.GetRoundData()->categoryId,
                         .onSelectCategory = {this, &RoundQaControls::OnSelectCategory},
                     });
}

void RoundQaControls::OnSelectCategory(const CategoryPtr& category) {
    // Without a choice no round is requested, and the clock stays held.
    if (!category) {
        return;
    }
    // The old round's clock would charge the time spent choosing to the new one.
    _screen->StopCountDownTimer();
    _screen->HoldClock(false);
    if (const auto mode = _screen->Match().gameModeData.Find<FreeStyleLetterRoundWordListMode>()) {
        // The mode is on only for a category without a letter of its own, and only with the debug
        // option set.
        mode->enabled = DebugMode::EnableAlternativeBonusRoundWordListTool() && category->letter.empty();
    }
    _screen->Controller().RequestNewGameWordListTool(category);
}

bool RoundQaControls::IsVerifying() const {
    return _screen->Controller().isWordListVerifyFlow;
}

} // namespace plinkary
