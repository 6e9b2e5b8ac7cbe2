/*
 * Computes an edit distance row by row, keeping three rows because a swap of neighbours looks two
 * rows back. EditDistance runs it without an effective limit, while BoundedDistance stops as soon
 * as the limit is out of reach.
 */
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
    // A cell further than `limit` from the diagonal costs more than `limit`, so only the band around it is worked
    // out, and whatever lies outside counts as just over the limit.
    const int over = std::min(limit, std::numeric_limits<int>::max() / 2) + 1;
    const std::size_t band = static_cast<std::size_t>(over - 1);
    const std::size_t width = modified.size() + 1;
    // Each surplus unit costs at least one edit, so lengths 3 and 6 with a limit of 2 give 3 at
    // once.
    if ((original.size() > modified.size() ? original.size() - modified.size() : modified.size() - original.size()) >
        band) {
        return over;
    }
    _rows.assign(3 * width, over);
    int* twoAbove = _rows.data();
    int* above = twoAbove + width;
    int* row = above + width;
    // Turning an empty text into the first j units takes j insertions. For "cat" to "cart" with a
    // limit of 2, the row starts as 0 1 2 3 3, the last cell being just over the limit.
    std::iota(row, row + std::min(width, band + 1), 0);

    for (std::size_t i = 1; i <= original.size(); ++i) {
        // The two swaps move each row up by one and hand the oldest to the new row, which is then
        // overwritten.
        std::swap(twoAbove, above);
        std::swap(above, row);
        const std::size_t first = i > band ? i - band : 1;
        const std::size_t last = std::min(width - 1, i + band);
        // Column 0 costs i deletions; any other cell left of the band counts as over.
        row[first - 1] = first == 1 ? static_cast<int>(i) : over;
        int smallest = row[first - 1];
        for (std::size_t j = first; j <= last; ++j) {
            const int cost = original[i - 1] == modified[j - 1] ? 0 : 1;
            int distance = std::min(std::min(above[j], row[j - 1]) + 1, above[j - 1] + cost);
            if (i > 1 && j > 1 && original[i - 1] == modified[j - 2] && original[i - 2] == modified[j - 1]) {
                // From "ab" to "ba" this takes the 0 from two rows up plus 1, where two
                // substitutions would cost 2.
                distance = std::min(distance, twoAbove[j - 2] + cost);
            }
            row[j] = distance;
            smallest = std::min(smallest, distance);
        }
        if (last + 1 < width) {
            // The next row reads this cell as its upper neighbour, and it may still hold a value
            // from an older row.
            row[last + 1] = over;
        }
        // No later row has a smaller minimum.
        if (smallest > limit) {
            return smallest;
        }
    }
    // The length check at the top guarantees that this cell lies in the last row's band. With an
    // empty original it is still the first row's count of insertions.
    return row[width - 1];
}

} // namespace plinkary
