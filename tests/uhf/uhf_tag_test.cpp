/*
 * Checks how a line of text becomes a tag's bytes, and which of those bytes make its W26 and W34.
 * One parameterized suite covers reading the text alone, the other runs ReadTag with a set of
 * options per case, and the plain tests cover the number itself and the messages for bad lines.
 * The good readings all start from one EPC, so a difference in the expected bytes comes from the
 * options.
 */
#include "uhf/uhf_tag.h"

#include <gtest/gtest.h>

#include <string>

namespace cardcode {
namespace {

// The public pair: this EPC, on a reader set to W26, gave the controller
// 604701184 = 0x240B0200, the EPC's bytes 5 to 8 counted from 1 (a Wiegand
// library's issue thread, monkeyboard #10).
constexpr const char* PublicEpc = "E2004125240B02000430EAF9";

class TagLine : public testing::TestWithParam<std::string> {};

TEST_P(TagLine, ReadsHexWithOrWithoutSeparatorsInAnyCase)
{
    EXPECT_EQ(BytesHex(ReadTagBytes(GetParam())), PublicEpc);
}

// The trailing \r is what a line from a Windows file keeps. The last value splits the byte 24
// between two groups, so digits must be paired after the separators are gone.
INSTANTIATE_TEST_SUITE_P(Lines, TagLine,
                         testing::Values("E2004125240B02000430EAF9", "e23c6c7eb612b5fcee9d6b4f",
                                         "E2 00 41 25 24 0B 02 00 04 30 EA F9", "E2:00:41:25:24:0B:02:00:04:30:EA:F9",
                                         "e2-00-41-25-24-0b-02-00-04-30-ea-f9", "  E200 4125 240B 0200 0430 EAF9\r",
                                         "E20041252 40B0200 0430EAF9"));

// The options are, in order: drop the PC word, the first byte counted from 1 (nullopt takes the
// last bytes), reverse the bytes, invert the bits.
struct WindowCase {
    std::string line;
    TUhfOptions options;
    std::string w26Bytes;
    std::string w34Bytes;
};

class ByteWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(ByteWindow, TakesTheBytesTheReaderSends)
{
    const WindowCase& c = GetParam();
    const TTagReading tag = ReadTag(c.line, c.options);
    // A failed reading stops the case here, before its bytes are compared.
    ASSERT_EQ(tag.Error, "");
    EXPECT_EQ(W26BytesHex(tag), c.w26Bytes);
    EXPECT_EQ(W34BytesHex(tag), c.w34Bytes);
}

// With start 1, reversed and inverted, W26 takes E2 00 41, turns it to 41 00 E2 and inverts that
// to BE FF 1D. Start 9 is the last at which four of the twelve bytes remain.
INSTANTIATE_TEST_SUITE_P(
    Options, ByteWindow,
    testing::Values(
        // By default the last bytes.
        WindowCase{PublicEpc, {}, "30EAF9", "0430EAF9"},
        // The public pair: bytes 5 to 8.
        WindowCase{PublicEpc, {false, 5, false, false}, "240B02", "240B0200"},
        WindowCase{PublicEpc, {false, 5, true, false}, "020B24", "00020B24"},
        WindowCase{PublicEpc, {false, std::nullopt, false, true}, "CF1506", "FBCF1506"},
        WindowCase{PublicEpc, {false, 1, true, true}, "BEFF1D", "DABEFF1D"},
        WindowCase{PublicEpc, {false, 9, false, false}, "0430EA", "0430EAF9"},
        // A PC word in front of the EPC, dropped.
        WindowCase{std::string("3000") + PublicEpc, {true, 5, false, false}, "240B02", "240B0200"}));

TEST(PublicPair, BytesFiveToEightAreTheNumberTheControllerShowed)
{
    EXPECT_EQ(ReadTag(PublicEpc, {false, 5, false, false}).W34, 604701184u);
}

TEST(BadTagMessages, NameTheBytesAndTheirCount)
{
    EXPECT_EQ(
        ReadTag("E2004G", {}).Error, "「E2004G」不是標籤:請寫它的十六進位數字,可用空格、「:」或「-」隔開");
    EXPECT_EQ(ReadTag("E20", {}).Error, "「E20」的十六進位數字是奇數個:標籤是整個的位元組");
    EXPECT_EQ(ReadTag("E20041", {}).Error, "標籤只有 3 個位元組:W34 要取 4 個");
    // Bytes 10 to 13 would run one past the twelve; 0 below lies before the first, as counting
    // starts at 1.
    EXPECT_EQ(ReadTag(PublicEpc, {false, 10, false, false}).Error,
              "標籤有 12 個位元組:W34 無法從第 10 個起取 4 個 (位元組從 1 算起)");
    EXPECT_EQ(ReadTag(PublicEpc, {false, 0, false, false}).Error,
              "標籤有 12 個位元組:W34 無法從第 0 個起取 4 個 (位元組從 1 算起)");
    // The PC word is two bytes, so dropping it from 3000 leaves nothing.
    EXPECT_EQ(ReadTag("3000", {true, std::nullopt, false, false}).Error, "標籤的 PC 字之後沒有位元組");
    EXPECT_EQ(ReadTag("  ", {}).Error, "空的標籤");
}

} // namespace
} // namespace cardcode
