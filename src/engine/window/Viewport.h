#pragma once

#include "foundation/Signal.h"

#include <map>

namespace plinkary {

/// How the canvas meets the device's screen. Lengths are canvas units; `Node::Canvas().Size()` is the whole.
class Viewport : public Owner {
public:
    struct Metrics {
        /// Window coordinates for each canvas unit.
        float windowScale = 1;
        /// Pixels that a picture should have for each canvas unit.
        float pixelScale = 1;
        /// What a notch or a home bar takes.
        float safeTop = 0;
        float safeBottom = 0;
        /// 0 while the soft keyboard is closed, and always on a desktop.
        float keyboardHeight = 0;
        /// The screen's dots per inch, counted in canvas units. A desktop window's pixels count as a phone's
        /// density-independent ones, 160 to the inch.
        float dotsPerInch = 160;
        /// The window is wider than high. The canvas keeps its shape and is centred between bars.
        bool landscape = false;

        bool operator==(const Metrics&) const = default;
    };

    static Viewport& Get();

    const Metrics& GetMetrics() const { return _metrics; }
    void SetMetrics(const Metrics& metrics);
    float KeyboardHeight() const { return _metrics.keyboardHeight; }
    void SetKeyboardHeight(float height);

    /// Keeps the screens' controls off a strip above the home bar, until the same owner reserves 0. Strips overlap.
    void ReserveBottom(const Owner* owner, float height);
    /// The home bar and the tallest reserved strip.
    float SafeBottom() const;

    Signal<> onChanged;
    Signal<float> onKeyboardHeightChanged;

private:
    Metrics _metrics;
    std::map<const Owner*, float> _reservedBottom;
};

} // namespace plinkary
