#pragma once

#include "engine/window/WindowSize.h"

#include <functional>
#include <optional>
#include <string>

namespace plinkary {

/// Opens a phone-shaped window with an engine in it, calls `start`, and runs frames in real time until the window is
/// closed or the game quits. Without a size, the window suits the screen. Throws when there is no display.
void RunInPhoneWindow(const std::string& title, std::optional<WindowSize> size, const std::function<void()>& start);

} // namespace plinkary
