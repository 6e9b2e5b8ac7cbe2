/*
 * Maps letters to die faces by their place in the table. Alphabet deals the rotations out by index
 * modulo six, and FacesFor picks the front face by the same rule. The two must stay in step, or
 * the die would turn a different letter to the front.
 */
#include "round/screen/dice/DiceData.h"

#include "foundation/text/Strings.h"

#include <algorithm>

namespace plinkary {

namespace {

/// The turns that bring each face of Die.qml to the front, the long way round so that every roll is worth watching.
constexpr std::array<Vector3, DiceData::faceCount> faceRotations{
    {{0, 360, 0}, {0, 270, 0}, {0, 180, 0}, {0, -270, 0}, {270, 0, 0}, {-270, 0, 0}}};

} // namespace

DiceData DiceData::Alphabet() {
    DiceData data;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The size before the insertion is the new letter's index, so A and G both get the first
        // rotation.
        data.AddLetterInfo({letter}, faceRotations[data.LetterInfos.size() % faceCount]);
    }
    return data;
}

const DiceData::LetterInfo* DiceData::GetLetterInfo(std::string_view letter) const {
    const std::size_t index = IndexOf(letter);
    return index < LetterInfos.size() ? &LetterInfos[index] : nullptr;
}

Vector3 DiceData::GetRotation(std::string_view letter) const {
    const LetterInfo* info = GetLetterInfo(letter);
    return info ? info->rotate : Vector3{};
}

void DiceData::AddLetterInfo(std::string letter, Vector3 rotate) {
    if (const std::size_t index = IndexOf(letter); index < LetterInfos.size()) {
        LetterInfos[index].rotate = rotate;
    } else {
        LetterInfos.push_back({std::move(letter), rotate});
    }
}

std::array<std::string, DiceData::faceCount> DiceData::FacesFor(std::string_view letter) const {
    // An unknown letter falls back to face 0. GetRotation gives it no turn, which shows the same
    // face as that face's full 360 degrees.
    const std::size_t index = GetLetterInfo(letter) ? IndexOf(letter) : 0;
    const std::size_t front = index % faceCount;
    std::array<std::string, faceCount> faces;
    for (std::size_t face = 0; face < faceCount && !LetterInfos.empty(); ++face) {
        // Fills the die with the block of six around the letter. H has index 7 and front 1, so the
        // faces read G to L; Y starts the last block, which wraps round to Y, Z, A, B, C, D.
        faces[face] = LetterInfos[(index - front + face) % LetterInfos.size()].letter;
    }
    // Printed last, so that an unknown letter also appears on the front face.
    faces[front] = ToUpper(letter);
    return faces;
}

std::size_t DiceData::IndexOf(std::string_view letter) const {
    const std::string wanted = ToUpper(letter);
    const auto found = std::ranges::find_if(
        LetterInfos, [&](const LetterInfo& info) { return ToUpper(info.letter).starts_with(wanted); });
    return static_cast<std::size_t>(found - LetterInfos.begin());
}

} // namespace plinkary
