#pragma once

namespace plinkary {

/// Starts an offscreen Qt application with the software renderer, unless the process has one already.
void EnsureApplication();

} // namespace plinkary
