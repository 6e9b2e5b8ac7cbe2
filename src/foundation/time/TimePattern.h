#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace plinkary {

/// One field of a date pattern ("MM" is the letter 'M' of width 2), or one literal character (width 0).
struct TimePatternToken {
    char letter;
    std::size_t width;

    bool IsLiteral() const { return width == 0; }
};

std::vector<TimePatternToken> SplitTimePattern(std::string_view pattern);

} // namespace plinkary
