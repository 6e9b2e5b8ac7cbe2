/*
 * Turns an answer's state and rarity into a display colour, looking rarities up in the configured
 * table.
 */
#include "round/config/InGameConfig.h"

#include "core/debug/DebugMode.h"
#include "round/judging/AnswerViewModel.h"

namespace plinkary {

Color InGameConfig::GetColorWithRarity(int rarity) const {
    // With two entries for one rarity, the first in the table wins.
    const auto entry = std::ranges::find(answerColors, rarity, &AnswerColor::rarity);
    return entry == answerColors.end() ? Color::White() : entry->color;
}

Color InGameConfig::GetColor(const AnswerViewModel& answer) const {
    using enum AnswerViewModel::State;
    if ((answer.state == autoCorrect || answer.state == autoCorrectSynonym) && DebugMode::DebugEnable()) {
        return Color::FromRgb(0x00FFFF);
    }
    return answer.isValidAnswer() ? GetColorWithRarity(answer.rarity) : invalidAnswerColor;
}

} // namespace plinkary
