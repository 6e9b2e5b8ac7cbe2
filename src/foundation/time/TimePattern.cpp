/*
 * Splits a date pattern into tokens in one pass: a run of the same field letter becomes one token
 * with the run's length as its width, while quoted, escaped and other characters become literals
 * of width 0.
 */
#include "foundation/time/TimePattern.h"

namespace plinkary {

std::vector<TimePatternToken> SplitTimePattern(std::string_view pattern) {
    constexpr std::string_view fieldLetters = "yMdHhmsft";
    std::vector<TimePatternToken> tokens;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        // An unclosed quote makes the rest literal, and a backslash at the very end stands for
        // itself.
        if (letter == '\'') {
            quoted = !quoted;
        } else if (letter == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i], 0});
        } else if (quoted || fieldLetters.find(letter) == std::string_view::npos) {
            tokens.push_back({letter, 0});
        } else if (!tokens.empty() && !tokens.back().IsLiteral() && tokens.back().letter == letter) {
            ++tokens.back().width;
        } else {
            tokens.push_back({letter, 1});
        }
    }
    return tokens;
}

} // namespace plinkary
