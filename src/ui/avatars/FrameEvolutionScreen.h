#pragma once

#include "engine/widgets/Button.h"
#include "ui/avatars/AvatarView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class GameEventManager;

/// Celebrates a frame that the player has received once more. Its parameter is a `FrameEvoParam`.
class FrameEvolutionScreen final : public BaseScreen {
public:
    struct FrameEvoParam {
        std::string rewardId;
        /// The frame's new evolution step.
        int currentLevel = 0;
    };

    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnHide(const Param& param) override;
    void OnNextButton();

private:
    void Awake() override;
    Routine Evolve();
    void SetAnimating(bool isAnimating);

    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};
    Child<AvatarView> _avatarView{this, "avatar"};
    Child<Button> _next{this, "next"};

    FrameEvoParam _frameEvoParam;
    bool _isAnimating = true;
};

} // namespace plinkary
