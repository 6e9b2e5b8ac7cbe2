/*
 * Switches input by two separate means: an "interactable" property on the item, and the item's own
 * enabled state.
 */
#include "engine/widgets/CanvasGroup.h"

#include <QQuickItem>

namespace plinkary {

void CanvasGroup::SetInteractable(bool interactable) {
    GetNode().Item().setProperty("interactable", interactable);
}

bool CanvasGroup::IsInteractable() const {
    // An item without the property gives an invalid QVariant, which differs from false and so
    // counts as interactable.
    return GetNode().Item().property("interactable") != false;
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
    GetNode().Item().setEnabled(blocks);
}

} // namespace plinkary
