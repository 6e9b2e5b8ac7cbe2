#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "round/screen/dice/DiceData.h"

namespace plinkary {

/// The letter die.
class Dice final : public Component {
public:
    /// Shows the letter at once.
    void SetDiceLetter(std::string_view letter);
    /// Prints the letter on the die, wherever that is turned.
    void PrintFaces(std::string_view letter);
    /// Spins at a steady pace until the letter is in front.
    Tween Rotate(std::string_view letter);

private:
    void SetAngles(Vector3 angles);

    DiceData _diceData = DiceData::Alphabet();
    Vector3 _angles;
};

} // namespace plinkary
