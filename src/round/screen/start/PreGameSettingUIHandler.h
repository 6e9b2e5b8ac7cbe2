#pragma once

#include "round/screen/CoreGameUIHandler.h"

namespace plinkary {

class GameData;
class UIManager;

/// Gives a match that nobody has played yet the bonus modes that the configuration enables.
class PreGameSettingUIHandlerDefault final : public CoreGameUIHandler {
public:
    bool PreStartGame() override;
};

/// Lets the player choose such a match's bonus modes, when mode selection is switched on.
class PreGameSettingUIHandler final : public CoreGameUIHandler {
public:
    bool PreStartGame() override;

private:
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
};

} // namespace plinkary
