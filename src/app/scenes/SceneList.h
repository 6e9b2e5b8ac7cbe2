#pragma once

namespace plinkary {

/// Registers every scene but scene 0. How the UI manager enters a content scene is in `screens/ScreenList.cpp`.
void RegisterScenes();

} // namespace plinkary
