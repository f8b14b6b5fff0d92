#include "batch/flag_index.h"
#include "batch/line_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace cardcode {
namespace {

// The first rows of keys, against a standard map doing the same: through
// the table's growth, room made ahead, rows forgotten and keys claimed
// again into the slots they left.
TEST(FlagIndex, FirstRowsAgreeWithAMapThroughGrowthAndForgetting)
{
    std::mt19937_64 random(29);
    TFirstRows<std::int64_t> table;
    std::map<std::int64_t, std::size_t> expected;
    std::size_t row = 0;
    const auto claim = [&](std::int64_t key) {
        const std::size_t first = expected.try_emplace(key, row).first->second;
        ASSERT_EQ(table.Claim(key, row), first) << "key " << key << " at row " << row;
        ++row;
    };
    for (int i = 0; i < 20000; ++i) claim(static_cast<std::int64_t>(random() % 5000) * 7919);
    table.Reserve(10000);
    for (int i = 0; i < 10000; ++i) claim(static_cast<std::int64_t>(random() % 40000));

    const std::size_t kept = row / 2;
    table.ForgetFrom(kept);
    for (auto entry = expected.begin(); entry != expected.end();) {
        entry = entry->second >= kept ? expected.erase(entry) : std::next(entry);
    }
    row = kept;
    for (int i = 0; i < 30000; ++i) claim(static_cast<std::int64_t>(random() % 60000));
    for (std::int64_t key = 0; key < 60000; ++key) {
        const auto found = expected.find(key);
        EXPECT_EQ(table.Find(key), found == expected.end() ? std::nullopt : std::optional<std::size_t>(found->second))
            << "key " << key;
    }
}

// A group keeps its first row and the first of each different thing after
// it, and forgets the later ones. A row differing from the first clashes
// with it; one like the first, with the first different thing.
TEST(FlagIndex, ClashGroupsKeepEachDifferentThingOnce)
{
    TClashGroups<std::uint32_t> groups;
    const std::int64_t cards[] = {10, 20, 10, 30, 20, 30};
    std::vector<std::size_t> clashes;
    for (std::size_t row = 0; row < std::size(cards); ++row) {
        groups.Add(
            7, row, [&](std::size_t other) { return cards[other] != cards[row]; },
            [&](std::size_t other) { clashes.push_back(other); });
    }
    EXPECT_EQ(groups.DistinctRows(7), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(clashes, (std::vector<std::size_t>{0, 1, 0, 0, 0}));
    groups.ForgetFrom(3);
    EXPECT_EQ(groups.DistinctRows(7), (std::vector<std::size_t>{0, 1}));
    groups.ForgetFrom(0);
    EXPECT_EQ(groups.DistinctRows(7), std::vector<std::size_t>{});
}

// A line keeps its text whatever its length, in place or on the heap, when
// copied and moved.
TEST(LineText, KeepsEveryLengthThroughCopiesAndMoves)
{
    for (const std::string text : {"", "0012345678", "12345678901234", "123456789012345", "王小明,研發部,0012345678"}) {
        const TLineText line(text);
        TLineText copy = line;
        TLineText moved = std::move(copy);
        TLineText assigned("x");
        assigned = moved;
        EXPECT_EQ(line.View(), text);
        EXPECT_EQ(moved.View(), text);
        EXPECT_EQ(assigned.View(), text);
        EXPECT_TRUE(copy.empty());
    }
}

} // namespace
} // namespace cardcode
