#pragma once

#include "foundation/json/Record.h"
#include "foundation/math/Color.h"

#include <string>
#include <vector>

namespace plinkary {

/// One thing that a category accepts.
struct Answer {
    PV_RECORD(Answer, (), answer, synonyms, rarity, stripped)

    /// Plain numbers, since content may hold values beyond these.
    struct Rarity {
        static constexpr int common = 0;
        static constexpr int uncommon = 1;
        static constexpr int rare = 2;
        static constexpr int superRare = 3;

        /// All but super rare.
        static std::vector<int> GetAll() { return {common, uncommon, rare}; }
    };

    int GetScore() const;
    Color GetColorByRarity() const;
    /// Reads a tab-separated line: text, rarity, synonyms.
    void Load(std::string_view line);

    /// As players see it.
    std::string answer{};
    /// Stored normalised: they are compared as they are.
    std::vector<std::string> synonyms{};
    int rarity = Rarity::common;
    /// The normalised form of `answer`.
    std::string stripped{};
};

} // namespace plinkary
