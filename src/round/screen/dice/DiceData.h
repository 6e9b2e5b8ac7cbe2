#pragma once

#include "foundation/math/Vector.h"

#include <array>
#include <string>
#include <vector>

namespace plinkary {

/// How the die must be turned to show each letter.
class DiceData {
public:
    struct LetterInfo {
        std::string letter;
        /// Degrees about each axis, whole turns included.
        Vector3 rotate;
    };

    static constexpr std::size_t faceCount = 6;

    /// A to Z, dealt round the six faces.
    static DiceData Alphabet();

    /// The first entry that begins with the text, in any case; null when there is none.
    const LetterInfo* GetLetterInfo(std::string_view letter) const;
    /// No turn at all for an unknown letter.
    Vector3 GetRotation(std::string_view letter) const;
    void AddLetterInfo(std::string letter, Vector3 rotate);

    /// What to print on the faces so that `GetRotation(letter)` brings that letter to the front.
    std::array<std::string, faceCount> FacesFor(std::string_view letter) const;

    std::vector<LetterInfo> LetterInfos;

private:
    /// The size of the table when there is no such entry.
    std::size_t IndexOf(std::string_view letter) const;
};

} // namespace plinkary
