#pragma once

#include <string>
#include <vector>

namespace plinkary {

/// Masks whole words from plain lists, for content tools. The game itself uses `BlackListFilter`.
class BadWords {
public:
    struct Result {
        bool isBad = false;
        std::string fixedWords;
    };

    static BadWords& Instance();
    static std::string GenerateHiddenWord(std::string_view word);

    BadWords() { Initialize(); }

    /// Reads both lists again. A missing file is an empty list.
    void Initialize();
    Result CheckBadWords(std::string_view text) const;

    std::vector<std::string> blackList;
    std::vector<std::string> whiteList;
};

} // namespace plinkary
