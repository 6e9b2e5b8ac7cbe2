/*
 * Turns a black list and a white list into two regular expressions and tests texts against them.
 * The words become a BlackListAsset of patterns, Load compiles both, and IsBlackList finds
 * black-listed runs first and then looks for a white-listed word inside each. Until both
 * expressions are set, no text is reported.
 */
#include "round/judging/BlackListFilter.h"

#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Format.h"
#include "foundation/text/Strings.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr std::string_view wordWithGluedLetters = "[^_ \n0-9-]*({0})[^ \n-_0-9]*";
// Without this, a run of letters that holds no word is searched again from each of its letters, in quadratic time.
constexpr std::string_view orSkipTheRun = "|[^_ \n0-9-]+(*SKIP)(*FAIL)";

std::string PatternOf(std::vector<std::string> words) {
    // An empty word would add an empty alternative to the group, which matches anywhere.
    std::erase(words, "");
    return words.empty() ? "" : Format(wordWithGluedLetters, Join("|", words)).append(orSkipTheRun);
}

std::vector<std::string> LoadWords(std::string_view path) {
    try {
        return Deserialize<std::vector<std::string>>(Files::Read(Folders::ReadOnlyData() / path));
    } catch (const std::runtime_error& error) {
        // The failure ends here, so one unreadable list does not stop the other from loading. The
        // filter still counts as loaded afterwards, and a later Load() without arguments will not
        // try again.
        Log::Error("Cannot load {}: {}", path, error.what());
        return {};
    }
}

Regex Compile(std::string_view pattern) {
    // An empty expression would match every text: as a white list it would rescue everything.
    // (*FAIL) matches nothing.
    return Regex(pattern.empty() ? "(*FAIL)" : pattern);
}

} // namespace

BlackListAsset BlackListAsset::FromWords(const std::vector<std::string>& blackList,
                                         const std::vector<std::string>& whiteList) {
    return {PatternOf(blackList), PatternOf(whiteList)};
}

BlackListAsset BlackListAsset::BuiltIn() {
    return FromWords(LoadWords(BlackListFilter::BlackList), LoadWords(BlackListFilter::WhiteList));
}

BlackListFilter& BlackListFilter::Get() {
    return ProcessWide<BlackListFilter>();
}

void BlackListFilter::Load(const BlackListAsset& asset) {
    _regexWhiteList = Compile(asset.whiteListPattern);
    _regexBlackList = Compile(asset.blacklistPattern);
}

void BlackListFilter::Load() {
    if (!IsLoaded()) {
        Load(BlackListAsset::BuiltIn());
    }
}

bool BlackListFilter::IsBlackList(std::string_view text) const {
    // The expressions are dereferenced below, so both must be set by then.
    if (text.empty() || !IsLoaded()) {
        return false;
    }
    // Each match is the whole run around a black-listed word, and one run without a rescue is
    // enough. With "bad" black-listed and "badge" white-listed, "badge" is rescued, but "badge
    // bad" is reported for its second run. Only the text is lowered here; the patterns are used as
    // given.
    return std::ranges::any_of(_regexBlackList->Matches(ToLower(text)),
                               [this](const RegexMatch& match) { return !_regexWhiteList->IsMatch(match.Value()); });
}

} // namespace plinkary
