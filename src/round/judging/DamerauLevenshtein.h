#pragma once

#include <string_view>
#include <vector>

namespace plinkary {

/// The number of insertions, deletions, substitutions and swaps of neighbours that turn one text into another,
/// counted in UTF-16 units, with no part edited twice. An instance reuses its memory between texts.
class DamerauLevenshtein {
public:
    static int EditDistance(std::string_view original, std::string_view modified);

    /// The distance when it is at most `limit`; otherwise some number above `limit`.
    int BoundedDistance(std::u16string_view original, std::u16string_view modified, int limit);

private:
    std::vector<int> _rows;
};

} // namespace plinkary
