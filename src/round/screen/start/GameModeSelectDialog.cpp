/*
 * Edits a match's list of bonus modes through one toggle for each mode. A single visitor pairs
 * mode types with toggles and serves both directions: showing the dialog reads the match into the
 * toggles, and starting writes them back before it hides.
 */
#include "round/screen/start/GameModeSelectDialog.h"

#include "round/controller/CoreGameController.h"
#include "round/modes/GameModes.h"

namespace plinkary {

// The type_identity argument lets a visitor deduce the mode's type without a mode being built.
template <class Visit>
void GameModeSelectDialog::ForEachMode(Visit visit) {
    visit(std::type_identity<QuickDrawBonusMode>(), *_toggleQuickDraw);
    visit(std::type_identity<ComboBonusMode>(), *_toggleComboMeter);
    visit(std::type_identity<PrecisionBonusMode>(), *_togglePrecisionBonus);
    visit(std::type_identity<LetterRoundBonusMode>(), *_toggleBonusRound);
    visit(std::type_identity<FreeStyleLetterRoundMode>(), *_toggleFreeStyleLetterBonus);
    visit(std::type_identity<ArcadeComboBonusMode>(), *_toggleArcadeComboBonus);
}

void GameModeSelectDialog::Awake() {
    _start->onClick.Connect(this, &GameModeSelectDialog::StartGame);
}

void GameModeSelectDialog::OnShow(const Param& param) {
    _coreGameController = Require<Handle<CoreGameController>>(param);
    const GameModeData& modes = _coreGameController->GetMatchData()->gameModeData;
    ForEachMode([&]<class Mode>(std::type_identity<Mode>, Toggle& toggle) { toggle.SetIsOn(!!modes.Find<Mode>()); });
}

void GameModeSelectDialog::StartGame() {
    GameModeData& modes = _coreGameController->GetMatchData()->gameModeData;
    ForEachMode([&]<class Mode>(std::type_identity<Mode>, const Toggle& toggle) {
        if (!toggle.IsOn()) {
            // Compares exact types, so an entry of a class derived from the mode stays. Null
            // entries go as well, and testing for them first keeps typeid from throwing.
            std::erase_if(modes.gameModes, [](const GameModePtr& entry) {
                const BaseGameMode* mode = entry.get();
                return !mode || typeid(*mode) == typeid(Mode);
            });
        } else if (!modes.Find<Mode>()) {
            // Reached only when the mode is missing, so one already in the match keeps its
            // settings.
            modes.gameModes.push_back(_coreGameController->gameModeMasterData.CopyOrCreate<Mode>());
        }
    });
    Hide();
}

} // namespace plinkary
