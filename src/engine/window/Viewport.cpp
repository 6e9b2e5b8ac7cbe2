#include "engine/window/Viewport.h"

#include "engine/Engine.h"

namespace plinkary {

Viewport& Viewport::Get() {
    return ProcessWide<Viewport>();
}

void Viewport::SetMetrics(const Metrics& metrics) {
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

} // namespace plinkary
