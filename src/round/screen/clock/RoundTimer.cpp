#include "round/screen/clock/RoundTimer.h"

#include "core/config/PVGameDatabase.h"
#include "engine/motion/Tween.h"
#include "foundation/json/Json.h"
#include "round/config/InGameConfig.h"
#include "round/screen/clock/RoundClock.h"

namespace plinkary {

void RoundTimer::Show(const RoundClock& clock) {
    const auto colors = _gameDatabase->Get<InGameConfig>();
    Node& timer = GetNode();
    timer.Set("mainFill", clock.MainFill());
    timer.Set("totalFill", clock.TotalFill());
    timer.Set("quickDraw", clock.IsInOpening());
    timer.Set("extraColor", clock.IsInOpening() ? colors->quickDrawColor : colors->extraTimeColor);
    _roundDurationCountdown->SetText(std::to_string(clock.ShownSeconds()));
}

void RoundTimer::PlayIntro() {
    Tween::Value(this, 0.0, 1.0, introTime, [this](double grown) { GetNode().Set("grown", grown); });
}

} // namespace plinkary
