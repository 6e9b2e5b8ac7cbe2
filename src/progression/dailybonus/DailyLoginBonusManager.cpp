/*
 * Shows the bonus screen and resumes its caller once the screen has completed.
 */
#include "progression/dailybonus/DailyLoginBonusManager.h"

#include "ui/manager/UIManager.h"

namespace plinkary {

class DailyLoginBonus;

Routine DailyLoginBonusManager::ShowDailyLoginBonus() {
    co_await _uiManager->Show<DailyLoginBonus>()->WaitComplete();
}

} // namespace plinkary
