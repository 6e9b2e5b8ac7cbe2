#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace plinkary {

class Bootstrap;
class GameData;
class UIManager;

/// Shows how far start-up has come, and then opens the menu or, for a new player, the login screen.
class LoadingLayer final : public Component {
public:
    /// Null outside start-up.
    static LoadingLayer* Find();

    /// Lets start-up unload the splash and this layer. For a new player it is the login screen that sets it.
    bool completed = false;

private:
    void Start() override;
    Routine FollowProgress();
    void OpenFirstScreen();

    Inject<Bootstrap> _bootstrap{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Child<ProgressBar> _loading{this, "loading"};
    Child<Label> _lblVersion{this, "version"};
};

} // namespace plinkary
