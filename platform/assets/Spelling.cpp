/*
 * Suggests a spelling by measuring the edit distance from the name to each candidate, keeping the
 * nearest within a length-based limit.
 */
#include "platform/assets/Spelling.h"

#include <algorithm>
#include <vector>

namespace Platform::Assets::detail {

namespace {

// One row of the Levenshtein table suffices: row[j] is the cost of turning a's first i characters
// into b's first j. Swapped neighbours cost two.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, as the next column's diagonal.
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string_view ClosestSpelling(std::string_view name, std::span<const std::string_view> candidates) {
    // A third of the name, at least one edit: "DefaultVaule" finds
    // "DefaultValue", while "x" does not find "y".
    const size_t limit = std::max<size_t>(1, name.size() / 3);
    std::string_view best;
    size_t bestDistance = limit + 1;
    bool tie = false;
    for (std::string_view candidate : candidates) {
        size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
            tie = false;
        } else if (distance == bestDistance && candidate != best) {
            // A repeat of the same candidate is no tie, and a strictly nearer one later clears the
            // flag.
            tie = true;
        }
    }
    return bestDistance <= limit && !tie ? best : std::string_view();
}

}  // namespace Platform::Assets::detail
