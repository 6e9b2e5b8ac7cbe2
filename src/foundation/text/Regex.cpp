#include "foundation/text/Regex.h"

#include "foundation/text/Utf.h"

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <cctype>
#include <stdexcept>

namespace plinkary {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Expand(std::string_view replacement, const RegexMatch& match) {
    std::string text;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char next = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        const auto group = static_cast<std::size_t>(next - '0');
        if (next >= '0' && next <= '9' && group < match.groups.size()) {
            text += match.groups[group];
            ++i;
        } else {
            text += replacement[i];
            i += next == '$' ? 1 : 0;
        }
    }
    return text;
}

} // namespace

struct Regex::Program {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern, Case sensitivity) {
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (sensitivity == Case::Insensitive ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto program = std::make_shared<Program>();
    program->code.reset(pcre2_compile(Units(pattern), pattern.size(), options, &error, &offset, nullptr));
    if (!program->code) {
        PCRE2_UCHAR reason[128] = {};
        pcre2_get_error_message(error, reason, sizeof reason);
        throw std::invalid_argument(std::string("Bad regular expression: ") + reinterpret_cast<const char*>(reason));
    }
    // Where machine code cannot be made, the pattern is interpreted.
    pcre2_jit_compile(program->code.get(), PCRE2_JIT_COMPLETE);
    _program = std::move(program);
}

std::string Regex::Escape(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (std::ispunct(static_cast<unsigned char>(c))) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

bool Regex::IsMatch(std::string_view text) const {
    return Match(text).has_value();
}

std::optional<RegexMatch> Regex::Match(std::string_view text, std::size_t start) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(_program->code.get(), nullptr), pcre2_match_data_free);
    const auto search = [&](std::uint32_t options) {
        return pcre2_match(_program->code.get(), Units(text), text.size(), start, options, data.get(), nullptr);
    };
    int matched = search(0);
    if (matched == PCRE2_ERROR_JIT_STACKLIMIT) {
        matched = search(PCRE2_NO_JIT);
    }
    if (matched <= 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    RegexMatch match{bounds[0], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
    for (std::size_t group = 0; group < static_cast<std::size_t>(matched); ++group) {
        if (bounds[2 * group] != PCRE2_UNSET) {
            match.groups[group] = text.substr(bounds[2 * group], bounds[2 * group + 1] - bounds[2 * group]);
        }
    }
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    std::size_t start = 0;
    while (auto match = Match(text, start)) {
        start = match->position + match->Value().size();
        matches.push_back(std::move(*match));
        if (matches.back().Value().empty()) {
            if (start == text.size()) {
                break;
            }
            NextCodePoint(text, start);
        }
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        result.append(text.substr(copied, match.position - copied)).append(replace(match));
        copied = match.position + match.Value().size();
    }
    return result.append(text.substr(copied));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> parts;
    std::size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        parts.emplace_back(text.substr(copied, match.position - copied));
        copied = match.position + match.Value().size();
    }
    parts.emplace_back(text.substr(copied));
    return parts;
}

} // namespace plinkary
