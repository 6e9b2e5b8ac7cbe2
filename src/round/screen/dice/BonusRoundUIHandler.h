#pragma once

#include "round/screen/dice/BonusRoundBanner.h"
#include "round/screen/dice/BonusRoundTitle.h"
#include "round/screen/dice/Dice.h"

namespace plinkary {

class LocalizationSystem;

/// Announces a bonus round: the ribbons, the die spinning to the letter, and the title with its OK.
class BonusRoundUIHandler final : public Component {
public:
    /// Ends when the player has pressed OK. `showTitle` is called when the title is in.
    Routine Show(std::string letter, Callback<> showTitle);

private:
    void ShowDice();

    Inject<LocalizationSystem> _localization{this};
    Child<BonusRoundBanner> _bonusRoundBanner{this, "bonusBanner"};
    Child<BonusRoundTitle> _bonusRoundTitle{this, "bonusTitle"};
    Child<Dice> _dice{this, "bonusDie"};

    bool _show = false;
};

} // namespace plinkary
