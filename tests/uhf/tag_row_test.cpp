#include "uhf/tag_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

std::vector<std::string> Flags(const std::vector<std::string>& lines, const TUhfOptions& options = {})
{
    std::vector<std::string> flags;
    for (const auto& row : TagRows(lines, options)) flags.push_back(row[TagFlagsColumn]);
    return flags;
}

TEST(TagRows, EachTagGivesWhatW26AndW34ReadersSend)
{
    // The public pair (monkeyboard #10): bytes 5 to 8 gave 604701184.
    const auto rows = TagRows({"E2004125240B02000430EAF9"}, {false, 5, false, false});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"E2004125240B02000430EAF9", "240B02", "036,02818", "0481605",
                                                 "240B0200", "0604701184", "248160400", "", ""}));
}

TEST(TagRows, TheSameEpcIsARepeatAndAnotherWithTheSameNumberAClash)
{
    EXPECT_EQ(Flags({"E2004125240B02000430EAF9", "e2 00 41 25 24 0b 02 00 04 30 ea f9", "E2000000000000000430EAF9",
                     "E200000000000000FF30EAF9", "E200000000000000FF30EAF8"}),
              (std::vector<std::string>{"", "重覆 第1筆", "衝突 第1筆 (W26、W34)", "衝突 第1筆 (W26)", ""}));
}

TEST(TagRows, ClashesFollowTheBytesTheReaderIsSetToSend)
{
    // From byte 1 on, the two differ only after the bytes taken.
    EXPECT_EQ(Flags({"E2004125240B02000430EAF9", "E20041250000000000000000"}, {false, 1, false, false}),
              (std::vector<std::string>{"", "衝突 第1筆 (W26、W34)"}));
}

TEST(TagRows, ALineThatIsNoTagSaysWhyAndIsNeverFlagged)
{
    const auto rows = TagRows({"E20041", "E20041"}, {});
    EXPECT_EQ(rows[1][TagFlagsColumn], "");
    EXPECT_EQ(rows[1].back(), "the tag has 3 bytes: W34 takes 4");
}

} // namespace
} // namespace cardcode
