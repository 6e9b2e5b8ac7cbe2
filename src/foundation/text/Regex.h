#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

struct RegexMatch {
    /// The byte offset of the match.
    std::size_t position = 0;
    /// The whole match, then each group; a group that took no part is empty.
    std::vector<std::string> groups;

    const std::string& Value() const { return groups.front(); }
};

/// A compiled Perl-style regular expression over UTF-8, with Unicode classes. Safe to share between threads.
/// A search that exhausts the engine's limits finds nothing.
class Regex {
public:
    enum class Case { Sensitive, Insensitive };

    /// Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::string_view pattern, Case sensitivity = Case::Sensitive);

    /// A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

    bool IsMatch(std::string_view text) const;
    std::optional<RegexMatch> Match(std::string_view text, std::size_t start = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// Replaces every match; "$0" to "$9" in the replacement stand for its groups and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;
    std::vector<std::string> Split(std::string_view text) const;

private:
    struct Program;
    std::shared_ptr<const Program> _program;
};

} // namespace plinkary
