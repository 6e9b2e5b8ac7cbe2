#pragma once

#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/QuickDrawModeHandler.h"

namespace plinkary {

class PVGameDatabase;

/// Shows the quick-draw window as the first seconds of the clock, and its bonuses on the answers' rows.
class QuickDrawBonusUIHandler final : public MonoGameModeUIHandler<QuickDrawModeHandler> {
    void RegisterHandler(QuickDrawModeHandler& handler) override;
    void OnApplicationPause(bool paused) override;

    void OnInitialized(Seconds bonusDuration, Callback<> startCountDown);
    void StartCountDown();
    void OnBonusScore(const QuickDrawBonusScores& scores);
    void OnBonusEnded();
    void OnPause();
    void OnCountDownSpeedScale();

    Inject<PVGameDatabase> _database{this};

    Handle<QuickDrawModeHandler> _quickDrawBonusHandler;
    Callback<> _callbackAfterShowCountDownAnimation;
};

} // namespace plinkary
