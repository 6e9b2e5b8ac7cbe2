#pragma once

namespace plinkary {

class Scene;

/// Builds the scene that stays loaded from start-up to the next reboot: the UI manager with its helpers, and the
/// "Systems" object, to which start-up jobs add the game's services.
void BuildMasterScene(Scene& scene);

/// The UI manager's part of it.
void InstallUI(Scene& scene);

} // namespace plinkary
