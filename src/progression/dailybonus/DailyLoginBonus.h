#pragma once

#include "progression/dailybonus/DailyRewardLoginHandler.h"
#include "progression/dailybonus/MileStoneLoginBonusHandler.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// The daily login bonus: today's place in the daily cycle and on the milestone bar, each with its claim. Whatever is
/// left unclaimed here is paid after the screen closes.
class DailyLoginBonus final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;

    MileStoneLoginBonusHandler& Milestone() const { return *_milestone; }
    DailyRewardLoginHandler& Daily() const { return *_daily; }

private:
    void Awake() override;
    Routine SetupMilestone();

    Child<MileStoneLoginBonusHandler> _milestone{this, "milestone"};
    Child<DailyRewardLoginHandler> _daily{this, "daily"};
    Child<Button> _close{this, "close"};

    RoutineHandle _milestoneSetup;
};

} // namespace plinkary
