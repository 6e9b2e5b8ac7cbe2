#pragma once

#include "engine/routines/Routine.h"

#include <vector>

namespace plinkary {

class Button;

/// Ends at the next click on the button, or on any of the buttons.
Routine WaitForClick(Handle<Button> button);
Routine WaitForClick(std::vector<Handle<Button>> buttons);

} // namespace plinkary
