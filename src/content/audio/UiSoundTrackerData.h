#pragma once

#include <string>

namespace plinkary {

/// The payload of `GameEvent::SFX::Transition`: a screen or dialog has begun to enter or to leave.
struct UiSoundTrackerData {
    std::string uiName;
    bool isEnter = false;
    std::string layer;
};

} // namespace plinkary
