/*
 * Takes face letters and target angles from DiceData and writes them to the template, at once or
 * through a tween. `_angles` holds the current pose, so a new spin starts from wherever the die
 * stands.
 */
#include "round/screen/dice/Dice.h"

#include "foundation/json/Json.h"

namespace plinkary {

namespace {

constexpr float degreesPerSecond = 180;

} // namespace

void Dice::SetDiceLetter(std::string_view letter) {
    PrintFaces(letter);
    SetAngles(_diceData.GetRotation(letter));
}

void Dice::PrintFaces(std::string_view letter) {
    GetNode().Set("faces", _diceData.FacesFor(letter));
}

Tween Dice::Rotate(std::string_view letter) {
    PrintFaces(letter);
    const Vector3 target = _diceData.GetRotation(letter);
    // The duration follows the distance: from rest, a turn of 360 degrees takes 2 s and one of 270
    // takes 1.5 s.
    const Seconds time{(target - _angles).Magnitude() / degreesPerSecond};
    return Tween::Value(this, _angles, target, time, [this](Vector3 angles) { SetAngles(angles); })
        .SetEase(Ease::InOutBack, 0.8f);
}

void Dice::SetAngles(Vector3 angles) {
    _angles = angles;
    GetNode().Set("angleX", angles.x);
    GetNode().Set("angleY", angles.y);
    GetNode().Set("angleZ", angles.z);
}

} // namespace plinkary
