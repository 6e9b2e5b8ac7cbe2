#pragma once

namespace plinkary {

/// Starts an offscreen Qt application with the software renderer, unless the process has one already.
void EnsureApplication();

/// Sends what Qt has to say to the game's log instead of standard error.
void LogQtMessages();

} // namespace plinkary
