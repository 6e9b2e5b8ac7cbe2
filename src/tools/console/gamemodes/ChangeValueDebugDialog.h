/*
 * Declares a screen that holds a text field for each adjustable number of the game modes, a toggle
 * that goes with a mask node, a save button and a message area. The private methods fall into
 * three groups: filling the widgets, reacting to edits and the toggle, and saving. The services
 * are injected and the widgets are bound by name, so the methods share both through the members
 * below.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "ui/screens/BaseScreen.h"

#include <optional>

namespace plinkary {

class ITextSource;
class MatchManager;
class PVGameDatabase;

/// The testers' editor of the game modes' numbers: scores, round length, letter round, quick draw, precision and combo.
class ChangeValueDebugDialog final : public BaseScreen {
public:
    // Has one `{}` placeholder, for the letter, while the saved text has none and can be shown as
    // it stands.
    static constexpr char MissingLetterText[] = "Category with Letter {} is not exist!!";
    static constexpr char SavedText[] = "Save changes successful!!!";

private:
    void Awake() override;
    void OnShow(const Param& param) override;
    void OnHide(const Param& param) override;

    void ShowValues();
    void ShowEnabled();
    void ToggleEnabled();
    void OnLetterEdited(const std::string& text);
    bool HasLetterCategory(const std::string& letter) const;
    void SaveValues();
    void ShowInformation(std::string text);
    // Takes the text by value because a coroutine outlives the call that starts it; a reference to
    // the caller's string could dangle after the first suspension.
    Routine DisplayInformation(std::string text);

    Inject<PVGameDatabase> _database{this};
    Inject<MatchManager> _matchManager{this};
    Inject<ITextSource> _texts{this};

    // Each string is the name its widget is bound by, so renaming one here means renaming the node
    // as well.
    Child<Button> _close{this, "close"};
    Child<Toggle> _enabledTick{this, "enabledTick"};
    Child<Node> _disabledMask{this, "disabledMask"};
    Child<Button> _save{this, "save"};
    Child<Node> _information{this, "information"};
    Child<Label> _informationText{this, "informationText"};
    Child<TextField> _unCommonPointValue{this, "unCommonPointValue"};
    Child<TextField> _commonPointValue{this, "commonPointValue"};
    Child<TextField> _rarePointValue{this, "rarePointValue"};
    Child<TextField> _timeInARound{this, "timeInARound"};
    Child<TextField> _letterChosen{this, "letterChosen"};
    Child<TextField> _letterRoundIndex{this, "letterRoundIndex"};
    Child<TextField> _firstBonus{this, "firstBonus"};
    Child<TextField> _secondBonus{this, "secondBonus"};
    Child<TextField> _thirdBonus{this, "thirdBonus"};
    Child<TextField> _additionalBonuses{this, "additionalBonuses"};
    Child<TextField> _quickDrawBonusTime{this, "quickDrawBonusTime"};
    Child<TextField> _firstThreshold{this, "firstThreshold"};
    Child<TextField> _secondThreshold{this, "secondThreshold"};
    Child<TextField> _thirdThreshold{this, "thirdThreshold"};
    Child<TextField> _fourthThreshold{this, "fourthThreshold"};
    Child<TextField> _pointForInitial{this, "pointForInitial"};
    Child<TextField> _pointForSubsequent{this, "pointForSubsequent"};

    // Kept as a member so that a message still on show can be reached from a later call.
    RoutineHandle _informationDisplay;
};

} // namespace plinkary
