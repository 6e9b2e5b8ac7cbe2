#pragma once

#include "engine/scene/Component.h"
#include "round/judging/AnswerViewModel.h"
#include "round/modes/BonusScores.h"

namespace plinkary {

class CoreGameUI;

/// A hook on the round screen's template. Hooks are asked in the template's order until one answers true, which
/// means that it has taken that step over.
class CoreGameUIHandler : public Component {
public:
    virtual void Initialize(const Handle<CoreGameUI>& coreGameUI) { _coreGameUI = coreGameUI; }

    /// A hook that takes over calls `CoreGameUI::StartRound` when it is done.
    virtual bool PreStartGame() { return false; }
    /// A hook that takes over starts the clock.
    virtual bool PostStartGame() { return false; }
    virtual bool PreSubmitAnswer(const std::string& /*inputAnswer*/) { return false; }
    virtual bool PostSubmitAnswer(const AnswerViewModel& /*answer*/, const BaseBonusScores& /*bonusScore*/) {
        return false;
    }
    virtual bool EndGame(const std::vector<AnswerViewModel>& /*results*/, const BonusScoresList& /*bonusScores*/) {
        return false;
    }

    /// Every hook hears these.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnCountDownSpeedScale(float /*newSpeed*/) {}

protected:
    Handle<CoreGameUI> _coreGameUI;
};

} // namespace plinkary
