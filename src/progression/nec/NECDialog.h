#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/nec/NECConfig.h"
#include "ui/currency/ICurrencyPrompt.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

class ActionJobs;
class LocalizationSystem;
class NECVisualize;
class PVGameDatabase;
class UIManager;

/// One configured button of the prompt: its label comes from a visualiser, its deed from an action job.
class NECButtonItem final : public Component {
public:
    /// False, with a log line, for a button that the configuration names wrongly: it should be left out.
    bool Setup(const NECDialogData& necData, const NECButtonInfo& buttonInfo);
    void OnClicked();

private:
    void Awake() override;
    void RunAction();

    Inject<ActionJobs> _actionJobs{this};
    Child<Button> _button{this, "."};

    NECButtonInfo _buttonInfo;
    NECDialogData _necData;
};

/// Tells the player that they lack a currency, and offers the configured ways to get it. The outcome reaches the
/// requester through the callbacks of its request only.
class NECDialog final : public AnimatedScreen {
public:
    void OnSetup(const Param& param) override;
    void OnCloseClick();
    const std::vector<Handle<NECButtonItem>>& ButtonItems() const { return _buttonItems; }

private:
    void Awake() override;

    Inject<LocalizationSystem> _localization{this};

    Child<Label> _lblTitle{this, "necTitle"};
    Child<Label> _lblContent{this, "necBody"};
    Child<Node> _buttonContainer{this, "necButtons"};
    Child<Button> _close{this, "close"};

    NECDialogData _model;
    std::vector<Handle<NECButtonItem>> _buttonItems;
};

/// Shows the prompt of a placement, or says why it does not.
class NECSystem final : public Component, public ICurrencyPrompt {
public:
    void Show(NECDialogData param) override;

private:
    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
