#pragma once

#include "foundation/text/Regex.h"

namespace plinkary {

/// The two patterns of the black list, ready to compile. An empty pattern matches nothing.
struct BlackListAsset {
    /// Each word may itself be a pattern fragment.
    static BlackListAsset FromWords(const std::vector<std::string>& blackList,
                                    const std::vector<std::string>& whiteList);
    /// From the word lists that come with the game. One that cannot be read is logged and counts as empty.
    static BlackListAsset BuiltIn();

    std::string blacklistPattern;
    std::string whiteListPattern;
};

/// Keeps offensive words out of answers and player names.
class BlackListFilter {
public:
    /// JSON arrays of words, in the read-only data folder.
    static constexpr std::string_view WhiteList = "File/whitelist.json";
    static constexpr std::string_view BlackList = "File/blacklist.json";

    static BlackListFilter& Get();

    void Load(const BlackListAsset& asset);
    /// Loads the built-in lists, unless something is loaded already.
    void Load();
    bool IsLoaded() const { return _regexBlackList && _regexWhiteList; }

    /// A black-listed word counts together with the letters glued to it, and a white-listed word among those letters
    /// rescues it. False until loaded.
    bool IsBlackList(std::string_view text) const;

private:
    std::optional<Regex> _regexBlackList;
    std::optional<Regex> _regexWhiteList;
};

} // namespace plinkary
