#pragma once

namespace plinkary {

/// Lets the round screens' templates list their hooks and mode handlers by name.
void RegisterRoundBehaviours();

} // namespace plinkary
