#pragma once

#include "menus/settings/SettingCellView.h"
#include "menus/settings/ToggleCellView.h"

namespace plinkary {

/// The testers' lines of the settings. The screen wires them; they exist only once the tools are offered.
class SettingTesterCells final : public Component {
public:
    Child<ToggleCellView> debugMode{this, "debugModeCell"};
    Child<ToggleCellView> modeSelect{this, "debugModeSelectCell"};
    Child<ToggleCellView> autofillFirstLetter{this, "debugAutofillFirstLetter"};
    Child<ToggleCellView> botMode{this, "botModeCell"};
    Child<ToggleCellView> ignoreLocalCache{this, "debugLocalCache"};
    Child<ToggleCellView> timeTrial{this, "debugEnableTimeTrial"};
    Child<SettingCellView> gameModeValues{this, "gameModeValuesCell"};
    Child<SettingCellView> resetConsent{this, "resetConsentCell"};
};

} // namespace plinkary
