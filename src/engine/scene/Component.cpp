/*
 * Passes a component's enabling and destruction on to the NodeStore.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/NodeStore.h"

namespace plinkary {

void Component::SetEnabled(bool enabled) {
    // Set first, since RefreshRunning is given nothing but the component to go by.
    _enabled = enabled;
    NodeStore::RefreshRunning(*this);
}

void Component::DestroyComponent() {
    Engine::Get().GetNodes().Destroy(*this);
}

} // namespace plinkary
