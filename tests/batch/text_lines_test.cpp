#include "batch/text_lines.h"
#include "core/ansi_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

using Lines = std::vector<std::string_view>;

TEST(SplitLines, TakesEveryLineEnd)
{
    EXPECT_EQ(SplitLines("1\r\n2\n3\r4"), (Lines{"1", "2", "3", "4"}));
    EXPECT_EQ(SplitLines("1\r\n\r\n2\n"), (Lines{"1", "", "2"}));
    EXPECT_EQ(SplitLines("1\n\n"), (Lines{"1", ""}));
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("\r\r"), (Lines{"", ""}));
}

TEST(DecodeListText, KeepsUtf8AndDropsItsByteOrderMark)
{
    EXPECT_EQ(DecodeListText("\xEF\xBB\xBF卡號\n1"), "卡號\n1");
    EXPECT_EQ(DecodeListText("1234567890"), "1234567890");
}

TEST(DecodeListText, ReadsTextThatIsNotUtf8AsBig5)
{
    // "卡號" in code page 950, as an older Windows tool saves it.
    EXPECT_EQ(DecodeListText("\xA5\x64\xB8\xB9\r\n1"), "卡號\r\n1");
}

// What no code page holds becomes a stand-in character (Windows and iconv
// choose their own); the lines stay lines and the text stays UTF-8.
TEST(DecodeListText, BytesThatAreNeitherBecomeStandInsNotACrash)
{
    const std::string binary("\x00\xFF\x81\n\x80", 5);
    const std::string text = DecodeListText(binary);
    EXPECT_EQ(SplitLines(text).size(), 2u);
    EXPECT_TRUE(IsValidUtf8(text));
}

// Byte 0x80 stands alone in code page 950 and comes out as two UTF-8 bytes,
// more than a Big5 pair's one and a half per byte.
TEST(DecodeListText, ALineThatGrowsMoreThanBig5DoesIsDecodedWhole)
{
    const std::string text = DecodeListText(std::string(500, '\x80') + "\xA5\x64");
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(text.substr(text.size() - 3), "卡");
    EXPECT_GE(text.size(), 503u);
}

} // namespace
} // namespace cardcode
