#pragma once

#include <cstddef>

namespace cardcode {

// A change to a list of lines: from line First on, Removed lines were
// replaced by Added others; the lines before and after are as they were.
struct TLineChange {
    std::size_t First = 0;
    std::size_t Removed = 0;
    std::size_t Added = 0;

    bool operator==(const TLineChange& other) const
    {
        return First == other.First && Removed == other.Removed && Added == other.Added;
    }
};

// Two changes made one after the other, as one: `later` was made to the
// `linesBetween` lines that `earlier` left.
TLineChange Merged(const TLineChange& earlier, const TLineChange& later, std::size_t linesBetween);

// The change between two line counts, knowing only the lines kept at the
// start and at the end; what is kept may not overlap in either list.
TLineChange ChangeKeeping(std::size_t keptAtStart, std::size_t keptAtEnd, std::size_t linesBefore,
                          std::size_t linesAfter);

} // namespace cardcode
