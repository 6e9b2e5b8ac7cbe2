#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "foundation/math/Color.h"

#include <cstdint>
#include <optional>

namespace plinkary {

class PVGameDatabase;
class RoundClock;

/// Draws the round's clock: the seconds, the main bar and the extra bar.
class RoundTimer final : public Component {
public:
    static constexpr Seconds introTime = 0.25s;

    void Show(const RoundClock& clock);
    /// The bars grow from nothing to their length.
    void PlayIntro();

private:
    Inject<PVGameDatabase> _gameDatabase{this};
    Child<Label> _roundDurationCountdown{this, "countdown"};
    /// What the seconds and the extra bar's colour last showed. Each text or colour written makes a new object for
    /// the script heap, and written at every frame they brought on a collection in the middle of the round.
    std::optional<std::int64_t> _shownSeconds;
    std::optional<Color> _shownExtraColor;
};

} // namespace plinkary
