/*
 * Works out line changes from counts alone: two successive changes are reduced to the lines both
 * kept at either end, and what lies between counts as replaced.
 */
#include "log/line_change.h"

#include <algorithm>

namespace cardcode {

TLineChange ChangeKeeping(std::size_t keptAtStart, std::size_t keptAtEnd, std::size_t linesBefore,
                          std::size_t linesAfter)
{
    const std::size_t first = std::min({keptAtStart, linesBefore, linesAfter});
    // The start wins where the kept ends overlap: 4 and 4 kept from 5 to 6 lines give {4, 0, 1}.
    const std::size_t last = std::min({keptAtEnd, linesBefore - first, linesAfter - first});
    return {first, linesBefore - first - last, linesAfter - first - last};
}

TLineChange Merged(const TLineChange& earlier, const TLineChange& later, std::size_t linesBetween)
{
    // Lines kept at the start and the end by both changes are kept by the two
    // together.
    const std::size_t linesBefore = linesBetween - earlier.Added + earlier.Removed;
    const std::size_t linesAfter = linesBetween - later.Removed + later.Added;
    // {2, 1, 3} and then {4, 2, 0} on 10 lines keep min(5, 4) = 4 at the end and merge to {2, 2,
    // 2}.
    const std::size_t keptAtEnd =
        std::min(linesBetween - earlier.First - earlier.Added, linesBetween - later.First - later.Removed);
    return ChangeKeeping(std::min(earlier.First, later.First), keptAtEnd, linesBefore, linesAfter);
}

} // namespace cardcode
