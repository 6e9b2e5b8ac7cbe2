#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace plinkary {

class FTUESystem;
class IInventory;
class PVGameDatabase;
class PowerupManager;
struct GameCost;

/// Drives a PowerupButton: its price or count, whether it can be used, and the tutorial's lock and highlight.
/// It does not follow the inventory by itself.
class PowerupButtonHandler final : public Component {
public:
    /// The template's setting.
    std::string PowerupId() const;

    /// Whether the round allows the power-up at this moment.
    bool IsReady() const { return _isReady; }
    /// `why` is the text key shown beside a button that is not ready, so that it does not grey out unexplained.
    void SetIsReady(bool isReady, std::string_view why = {});
    const std::string& WhyNotReady() const { return _whyNotReady; }
    /// A screen without this power-up hides its button; every later update keeps it hidden.
    void SetOffered(bool offered);
    void UpdateState();

    /// Makes the button ready and draws it above every dialog, until `DisableHighLight`.
    void EnableHighLight(bool interactable);
    void DisableHighLight();

private:
    void Start() override;
    void OnDestroy() override { DisableHighLight(); }
    void OnClick();
    void SetupPaymentType(const std::optional<GameCost>& payment);
    void ShowUsable(bool usable);
    void Pulse();

    Inject<PowerupManager> _powerupManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<IInventory> _inventory{this};
    Inject<FTUESystem> _ftueSystem{this};

    Child<Button> _button{this, "."};
    Child<Node> _face{this, "face"};
    Child<Node> _background{this, "background"};
    Child<Image> _currencyIcon{this, "currencyIcon"};
    Child<Label> _cost{this, "cost"};
    Child<Animator> _animator{this, "animator"};

    Sequence _pulse;
    bool _isReady = false;
    bool _isOffered = true;
    std::string _whyNotReady;
    bool _isHighlighted = false;
};

} // namespace plinkary
