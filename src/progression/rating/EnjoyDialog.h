#pragma once

#include "engine/widgets/Button.h"
#include "progression/rating/RateMeData.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class GameEventManager;
class PVGameDatabase;
class UIManager;

/// Asks whether the player enjoys the game. A yes leads to the rating dialog, a no to the support service. Its
/// parameter is the caller's continuation, a `Callback<>`, which runs once the prompt is over.
class EnjoyDialog final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnHide(const Param& param) override;

private:
    void Awake() override;
    void OnEnjoying();
    void OnNotEnjoyed();
    void OnClose();

    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Child<Button> _like{this, "like"};
    Child<Button> _dislike{this, "dislike"};
    Child<Button> _close{this, "close"};

    Callback<> _rateMeProcessComplete;
    bool _shouldOpenRateMeDialog = false;
    bool _answered = false;
};

/// Offers the store page: rate now, later or never. Every answer is saved at once.
class RateMeDialog final : public BaseScreen {
private:
    void Awake() override;
    void Answer(RateMeData::State state, RateMeInteraction interaction);

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _gameEvent{this};
    Child<Button> _rate{this, "rate"};
    Child<Button> _later{this, "later"};
    Child<Button> _noThanks{this, "noThanks"};

    bool _answered = false;
};

} // namespace plinkary
