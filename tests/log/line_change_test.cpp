/*
 * Checks the arithmetic of line changes, each an index, a count taken out and a count put in
 * there. One test folds four random edits into a single change and holds it against the list
 * before and after. The other works out a change from the lines kept at either end.
 */
#include "log/line_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// Edits applied to a list one after the other, merged as they come, leave
// the list's start and end as the merged change says.
TEST(LineChange, MergedEditsDescribeTheListTheyLeft)
{
    std::mt19937 random(11);
    for (int run = 0; run < 2000; ++run) {
        std::vector<int> lines(random() % 8);
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<int>(i);
        const std::vector<int> original = lines;
        std::optional<TLineChange> merged;
        // Added lines count from 100, clear of the original 0 to 6, so a new line can't pass for
        // an old one.
        int next = 100;
        for (int edit = 0; edit < 4; ++edit) {
            const std::size_t first = random() % (lines.size() + 1);
            const std::size_t removed = random() % (lines.size() - first + 1);
            const std::size_t added = random() % 3;
            // Merged needs the length this edit found, so it is read before the erase.
            const std::size_t before = lines.size();
            lines.erase(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + removed));
            for (std::size_t i = 0; i < added; ++i) lines.insert(lines.begin() + static_cast<long>(first + i), next++);
            const TLineChange change{first, removed, added};
            merged = merged ? Merged(*merged, change, before) : change;
        }
        // Checked first because sizes are unsigned: a change reaching past the original would wrap
        // keptAtEnd round to a huge number.
        ASSERT_LE(merged->First + merged->Removed, original.size());
        ASSERT_EQ(original.size() - merged->Removed + merged->Added, lines.size());
        // Outside the change the lines are the original ones.
        const std::size_t keptAtEnd = original.size() - merged->First - merged->Removed;
        ASSERT_TRUE(std::equal(original.begin(), original.begin() + static_cast<long>(merged->First), lines.begin()));
        ASSERT_TRUE(std::equal(original.end() - static_cast<long>(keptAtEnd), original.end(),
                               lines.end() - static_cast<long>(keptAtEnd)));
    }
}

TEST(LineChange, KeepingNoMoreThanEitherListHas)
{
    EXPECT_EQ(ChangeKeeping(5, 0, 6, 6), (TLineChange{5, 1, 1}));
    // With 1 line kept in front and 4 behind, 6 - 5 = 1 goes and 7 - 5 = 2 come.
    EXPECT_EQ(ChangeKeeping(1, 4, 6, 7), (TLineChange{1, 1, 2}));
    EXPECT_EQ(ChangeKeeping(3, 0, 3, 4), (TLineChange{3, 0, 1}));
    // The new list is empty, so both 9s are cut down to 0 and the 2 old lines go.
    EXPECT_EQ(ChangeKeeping(9, 9, 2, 0), (TLineChange{0, 2, 0}));
}

} // namespace
} // namespace cardcode
