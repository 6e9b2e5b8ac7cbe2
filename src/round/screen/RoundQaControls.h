#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "round/categories/Category.h"

namespace plinkary {

class CoreGameController;
class CoreGameUI;
class IInventory;
class LocalizationSystem;
class UIManager;

/// The round screen's controls for testers, in debug mode and in the word-list tool.
class RoundQaControls final : public Component {
public:
    /// In debug mode and in the word-list tool; other rounds never make them.
    static bool AreWanted(const CoreGameController& controller);
    void Initialize(CoreGameUI& screen);
    void OnNewRound(const Category& category);
    bool IsAnswerListOpen() const { return _isAnswerListOpen; }

    /// The word-list tool's way on: it holds the round and offers another category.
    void SwithToCategoryView();

private:
    void OnDebugIncreaseCoin();
    void SwithToAnswerRevelation();
    void OnAnswerListClosed();
    void OnSelectCategory(const CategoryPtr& category);
    bool IsVerifying() const;

    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<LocalizationSystem> _localizationSystem{this};

    Child<Button> _revealAnswerGroup{this, "revealAnswers"};
    Child<Button> _buttonPause{this, "pause"};
    Child<Button> _buttonCoins{this, "addCoins"};

    Handle<CoreGameUI> _screen;
    bool _isAnswerListOpen = false;
};

} // namespace plinkary
