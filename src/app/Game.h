#pragma once

#include "app/LaunchOptions.h"

namespace plinkary {

/// Puts the whole game together on the running engine. Its first frame starts it.
/// Throws, with a line fit to show, when the options cannot be met.
void ComposeGame(const LaunchOptions& options);

/// The part of it that makes known the components which templates may list as `behaviours`.
void RegisterBehaviours();

} // namespace plinkary
