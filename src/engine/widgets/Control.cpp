/*
 * Writes the node's "interactable" property, but asks a free function for the answer.
 */
#include "engine/widgets/Control.h"

#include "engine/window/HitTest.h"
#include "foundation/json/Json.h"

namespace plinkary {

void Control::SetInteractable(bool interactable) {
    GetNode().Set("interactable", interactable);
}

bool Control::IsInteractable() const {
    // Qualified, since the member of the same name hides the free function.
    return plinkary::IsInteractable(GetNode().Item());
}

} // namespace plinkary
