/*
 * Turns an answer's rarity number into points and a colour, and fills an answer from a line of
 * text. Loading leaves the normalised form to Category::PreprocessData.
 */
#include "round/categories/Answer.h"

#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"

namespace plinkary {

int Answer::GetScore() const {
    // Rarities 0 to 3 give 10, 20, 30 and 40 points; a number outside that range gives 1.
    return rarity >= Rarity::common && rarity <= Rarity::superRare ? 10 * (rarity + 1) : 1;
}

Color Answer::GetColorByRarity() const {
    switch (rarity) {
    case Rarity::common:
        return Color::FromRgb(0x00FF00);
    case Rarity::uncommon:
        return Color::FromRgb(0xFFA500);
    case Rarity::rare:
        return Color::FromRgb(0x800080);
    default:
        return {0.5f, 0.5f, 0.5f, 1};
    }
}

void Answer::Load(std::string_view line) {
    const auto fields = Split(line, '\t');
    // A line without synonyms still needs its second tab: with fewer than three fields, nothing is
    // changed.
    if (fields.size() < 3) {
        return;
    }
    answer = fields[0];
    rarity = ParseInt(fields[1]).value_or(Rarity::common);
    synonyms.assign(fields.begin() + 2, fields.end());
    std::erase(synonyms, "");
}

} // namespace plinkary
