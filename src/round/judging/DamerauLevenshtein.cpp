#include "round/judging/DamerauLevenshtein.h"

#include "foundation/text/Utf.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace plinkary {

int DamerauLevenshtein::EditDistance(std::string_view original, std::string_view modified) {
    return DamerauLevenshtein().BoundedDistance(ToUtf16(original), ToUtf16(modified), std::numeric_limits<int>::max());
}

int DamerauLevenshtein::BoundedDistance(std::u16string_view original, std::u16string_view modified, int limit) {
    const std::size_t width = modified.size() + 1;
    _rows.resize(3 * width);
    int* twoAbove = _rows.data();
    int* above = twoAbove + width;
    int* row = above + width;
    std::iota(row, row + width, 0);

    for (std::size_t i = 1; i <= original.size(); ++i) {
        std::swap(twoAbove, above);
        std::swap(above, row);
        int smallest = row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j < width; ++j) {
            const int cost = original[i - 1] == modified[j - 1] ? 0 : 1;
            int distance = std::min(std::min(above[j], row[j - 1]) + 1, above[j - 1] + cost);
            if (i > 1 && j > 1 && original[i - 1] == modified[j - 2] && original[i - 2] == modified[j - 1]) {
                distance = std::min(distance, twoAbove[j - 2] + cost);
            }
            row[j] = distance;
            smallest = std::min(smallest, distance);
        }
        // No later row has a smaller minimum.
        if (smallest > limit) {
            return smallest;
        }
    }
    return row[width - 1];
}

} // namespace plinkary
