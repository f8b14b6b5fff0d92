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

// "卡號\r\n1234567890\r\n" as Excel's "Unicode Text" and Notepad's "Unicode"
// save it, in either byte order, and a character outside the first plane.
TEST(DecodeListText, ReadsUtf16ByItsByteOrderMark)
{
    const std::string little("\xFF\xFE\x61\x53\x5F\x86\r\0\n\0" "1\0" "2\0\r\0\n\0", 18);
    EXPECT_EQ(DecodeListText(little), "卡號\r\n12\r\n");
    const std::string big("\xFE\xFF\x53\x61\x86\x5F\0\n\xD8\x3D\xDE\x00", 12);
    EXPECT_EQ(DecodeListText(big), "卡號\n\xF0\x9F\x98\x80");
    // A lone half of a pair, and an odd last byte.
    EXPECT_EQ(DecodeListText(std::string("\xFF\xFE\x00\xD8" "1\0" "2", 7)), "\xEF\xBF\xBD" "1\xEF\xBF\xBD");
    const std::string text = DecodeListText(little);
    EXPECT_EQ(SplitLines(text), (Lines{"卡號", "12"}));
}

TEST(CheckListText, RefusesWhatIsNoTextAndWhatIsEmpty)
{
    EXPECT_EQ(CheckListText("1234567890\r\n卡號\t王\n"), TListProblem::None);
    EXPECT_EQ(CheckListText(""), TListProblem::Empty);
    EXPECT_EQ(CheckListText(" \r\n\t\n"), TListProblem::Empty);
    EXPECT_EQ(CheckListText(",,,\r\n\u00A0\u3000\n;;"), TListProblem::Empty);
    EXPECT_EQ(CheckListText(std::string("1234\0\n", 6)), TListProblem::NotText);
    EXPECT_EQ(CheckListText("\x01\x02\x03\x04" "12345\n"), TListProblem::NotText);
}

TEST(DecodeListText, ReadsTextThatIsNotUtf8AsBig5)
{
    // "卡號" in code page 950, as an older Windows tool saves it.
    EXPECT_EQ(DecodeListText("\xA5\x64\xB8\xB9\r\n1"), "卡號\r\n1");
}

// A byte that is neither UTF-8 nor Big5 (a name in Windows-1252 among the
// cards, or a byte gone bad in a UTF-8 file) is one stand-in character: the
// comma after it stays, and so does the column the card is in.
TEST(DecodeListText, AByteThatIsNeitherUtf8NorBig5IsOneStandInAndTheFieldsStayApart)
{
    EXPECT_EQ(DecodeListText("\xEF\xBB\xBF姓名,卡號,工號\nJos\xE9,0001234567,1002\n"),
              "姓名,卡號,工號\nJos\uFFFD,0001234567,1002\n");
    EXPECT_EQ(DecodeListText("Name,Card\nJos\xE9,0012345678\n"), "Name,Card\nJos\uFFFD,0012345678\n");
    EXPECT_EQ(DecodeListText("\xA5\x64\xB8\xB9,0012345678\n\xA4\xFD,1"), "卡號,0012345678\n王,1");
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
