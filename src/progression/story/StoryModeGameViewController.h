#pragma once

#include "engine/scene/Component.h"
#include "progression/story/StoryModeCoreGameController.h"

namespace plinkary {

class IAds;
class IRatePrompt;
class MatchManager;
class StoryModeSystem;

/// The "StoryModeCoreGame" scene: plays one visit to the current story level and goes back to the menu. Nothing is
/// saved into a match; the answers are in the story record already.
class StoryModeGameViewController final : public Component {
private:
    void Awake() override;
    void OnEndGame();
    Routine MoveOn();

    Inject<MatchManager> _matchManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<IAds> _ads{this};
    Inject<IRatePrompt> _rateMeManager{this};
    Inject<StoryModeSystem> _storyModeSystem{this};
    StoryModeCoreGameController _coreGameController;
    bool _isMovingOn = false;
};

} // namespace plinkary
