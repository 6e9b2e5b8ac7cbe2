/*
 * Holds the current screen metrics and the strips reserved at the bottom, and signals only when a
 * value that listeners can read has changed.
 */
#include "engine/window/Viewport.h"

#include "engine/Engine.h"

namespace plinkary {

Viewport& Viewport::Get() {
    return ProcessWide<Viewport>();
}

void Viewport::SetMetrics(const Metrics& metrics) {
    // The new metrics are in place before either signal, so listeners read current values.
    const Metrics before = std::exchange(_metrics, metrics);
    if (before != _metrics) {
        onChanged.Emit();
    }
    if (before.keyboardHeight != _metrics.keyboardHeight) {
        onKeyboardHeightChanged.Emit(_metrics.keyboardHeight);
    }
}

void Viewport::SetKeyboardHeight(float height) {
    Metrics metrics = _metrics;
    metrics.keyboardHeight = height;
    SetMetrics(metrics);
}

void Viewport::ReserveBottom(const Owner* owner, float height) {
    const float before = SafeBottom();
    if (height > 0) {
        _reservedBottom[owner] = height;
    } else {
        _reservedBottom.erase(owner);
    }
    // With strips of 50 and 80, raising the first to 60 leaves the tallest at 80 and signals
    // nothing.
    if (before != SafeBottom()) {
        onChanged.Emit();
    }
}

float Viewport::SafeBottom() const {
    float tallest = 0;
    for (const auto& [owner, height] : _reservedBottom) {
        tallest = std::max(tallest, height);
    }
    return _metrics.safeBottom + tallest;
}

} // namespace plinkary
