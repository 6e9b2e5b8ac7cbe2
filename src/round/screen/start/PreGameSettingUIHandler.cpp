/*
 * Settles the bonus modes of an unplayed match before its round starts. One handler adds the
 * enabled modes and returns false at once. The other opens the mode dialog and returns true, and
 * the round then starts when that dialog hides.
 */
#include "round/screen/start/PreGameSettingUIHandler.h"

#include "core/saves/GameData.h"
#include "round/controller/CoreGameController.h"
#include "round/match/UserMatch.h"
#include "round/modes/GameModes.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/start/GameModeSelectDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

// A match with no round or with several does not count. The size test also guards the access to
// the first round.
bool IsUnplayed(const MatchData& match) {
    return match.rounds.size() == 1 && std::ranges::none_of(match.rounds[0]->players, &RoundPlayerData::played);
}

template <class Mode>
void AddIfEnabled(GameModeData& modes, const GameModeData& master) {
    // A mode that the match already has is left as it is, so a repeated call adds no duplicate.
    if (const auto mode = master.CopyOrCreate<Mode>(); mode->enable && !modes.Find<Mode>()) {
        modes.gameModes.push_back(mode);
    }
}

} // namespace

bool PreGameSettingUIHandlerDefault::PreStartGame() {
    if (MatchData& match = _coreGameUI->Match(); IsUnplayed(match)) {
        const GameModeData& master = _coreGameUI->Controller().gameModeMasterData;
        AddIfEnabled<QuickDrawBonusMode>(match.gameModeData, master);
        AddIfEnabled<LetterRoundBonusMode>(match.gameModeData, master);
        AddIfEnabled<ArcadeComboBonusMode>(match.gameModeData, master);
    }
    return false;
}

bool PreGameSettingUIHandler::PreStartGame() {
    // Without both conditions no dialog opens, and no later call to StartRound is arranged here.
    if (!IsUnplayed(_coreGameUI->Match()) || !_gameData->GetProfileData<UserMatch>()->enableModeSelect) {
        return false;
    }
    _uiManager->Show<GameModeSelectDialog>(Handle<CoreGameController>(&_coreGameUI->Controller()))
        ->AddEventOnHide({_coreGameUI.Get(), &CoreGameUI::StartRound});
    return true;
}

} // namespace plinkary
