/*
 * Checks how Wiegand frames are read from text, written back as binary and hex, and held in two
 * 64-bit words. Two tables drive ReadFrame, one with texts it must accept and one with texts it
 * must refuse, each with the exact message. The remaining tests compare the written forms with
 * fixed strings, read some of them back to the same frame, and try the bit operations at the edges
 * of the words.
 */
#include "wiegand/frame.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace cardcode {

// A failing case names its frame as the operator writes it.
void PrintTo(const TFrame& frame, std::ostream* out)
{
    *out << FrameHexWithBits(frame);
}

namespace {

struct FrameTextCase {
    std::string text;
    TFrame frame;
};

class FrameText : public testing::TestWithParam<FrameTextCase> {};

TEST_P(FrameText, ReadsBinaryInGroupsOrHexWithItsBitCount)
{
    EXPECT_EQ(ReadFrame(GetParam().text), GetParam().frame);
}

// In binary each digit is a bit, so "0001" is 4 bits of value 1, and spaces don't count. In hex
// the number after the slash sets the length, so three extra leading zeros before 32 F digits
// still fit 128 bits. TFrameBits takes the high word first: a 1, 64 zeros and a 1 set bits 65 and
// 0, which gives (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Texts, FrameText,
    testing::Values(FrameTextCase{"2F623AE/26", {26, 0x2F623AE}}, FrameTextCase{"2f623ae/26", {26, 0x2F623AE}},
                    FrameTextCase{"10 00111110 0000001010100011", {26, 0b10001111100000001010100011}},
                    FrameTextCase{"  0001  ", {4, 1}}, FrameTextCase{"0/1", {1, 0}},
                    FrameTextCase{"FFFFFFFFFFFFFFFF/64", {64, ~0ULL}},
                    // Past one machine word: a reader's 66-bit output, and
                    // the longest frame, each bit one.
                    FrameTextCase{"20000000000000003/66", {66, TFrameBits(2, 3)}},
                    FrameTextCase{"1" + std::string(64, '0') + "1", {66, TFrameBits(2, 1)}},
                    FrameTextCase{std::string(32, 'F') + "/128", {128, TFrameBits(~0ULL, ~0ULL)}},
                    FrameTextCase{"000" + std::string(32, 'F') + "/128", {128, TFrameBits(~0ULL, ~0ULL)}}));

class BadFrameText : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(BadFrameText, SaysWhatIsWrong)
{
    try {
        ReadFrame(GetParam().first);
        // Reached only when nothing was thrown; without it, a bad text that is accepted would pass
        // the test.
        FAIL() << "read " << GetParam().first;
    } catch (const TFrameError& error) {
        EXPECT_EQ(error.what(), GetParam().second);
    }
}

// The sizes sit just past a limit: 2F623AE needs 26 bits and is given 25, a 4 with 16 zeros is 2
// to the 66th and needs 67, and a 1 with 32 zeros needs 129. "1012" has no slash and a digit that
// is not binary, so it is neither form.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadFrameText,
    testing::Values(
        std::pair<std::string, std::string>{"2F623AE/25", "「2F623AE/25」:2F623AE 超過 25 位元"},
        std::pair<std::string, std::string>{"2F623AE/129", "「2F623AE/129」:「/」後的位元數須為 1 到 128"},
        std::pair<std::string, std::string>{"40000000000000000/66", "「40000000000000000/66」:40000000000000000 超過 66 位元"},
        std::pair<std::string, std::string>{"1" + std::string(32, '0') + "/128", "「1" + std::string(32, '0') + "/128」:1" + std::string(32, '0') + " 超過 128 位元"},
        std::pair<std::string, std::string>{"2F623AG/26", "「2F623AG/26」:「/」前只能有十六進位數字"},
        std::pair<std::string, std::string>{
            "1012", "「1012」不是韋根框:請寫二進位數字,或十六進位加上位元數,如 2F623AE/26"},
        std::pair<std::string, std::string>{
            " ", "沒有韋根框:請寫二進位數字,或十六進位加上位元數,如 2F623AE/26"},
        std::pair<std::string, std::string>{std::string(129, '1'), "「" + std::string(129, '1') + "」超過 128 位元"}));

TEST(FrameForms, BinaryKeepsTheLeadingZerosAndHexTheBitCount)
{
    const TFrame frame{26, 0x0C607CF};
    EXPECT_EQ(FrameBinary(frame), "00110001100000011111001111");
    EXPECT_EQ(FrameHex(frame), "C607CF");
    EXPECT_EQ(FrameHexWithBits(frame), "C607CF/26");
    EXPECT_EQ(FrameHex({26, 0}), "0");
    // Padded to the digits the length needs, rounded up: 26 bits take 7, 37 take 10, and 66 and 68
    // both take 17.
    EXPECT_EQ(FramePaddedHex(frame), "0C607CF");
    EXPECT_EQ(FramePaddedHex({37, 0x584A2B940}), "0584A2B940");
    EXPECT_EQ(ReadFrame(FrameHexWithBits(frame)), frame);
    const TFrame wide{66, TFrameBits(2, 0xF)};
    EXPECT_EQ(FrameHex(wide), "2000000000000000F");
    EXPECT_EQ(FramePaddedHex(wide), "2000000000000000F");
    EXPECT_EQ(FramePaddedHex({68, TFrameBits(0, 0xF)}), "0000000000000000F");
    EXPECT_EQ(FrameBinary(wide), "10" + std::string(60, '0') + "1111");
    EXPECT_EQ(ReadFrame(FrameHexWithBits(wide)), wide);
}

// The two words of a frame past 64 bits meet where shifts carry bits
// across: each case is one such crossing, or an end.
TEST(FrameBits, ShiftsCarryBitsAcrossTheWordsAndMasksEndWhereAsked)
{
    const TFrameBits top{0, std::uint64_t{1} << 63};
    EXPECT_EQ(top << 1, TFrameBits(1, 0));
    EXPECT_EQ(TFrameBits(1, 0) >> 1, top);
    // Bits 0 to 3 move to 62 to 65, so two stay at the top of the low word and two enter the high
    // word.
    EXPECT_EQ(TFrameBits(0, 0xF) << 62, TFrameBits(0x3, std::uint64_t{0x3} << 62));
    EXPECT_EQ(TFrameBits(0xF, 0) >> 66, TFrameBits(0, 0x3));
    // C++ leaves a shift of a 64-bit word by 64 undefined, so moving a whole word is a case of its
    // own, as is the shift by 128 below that must leave zero.
    EXPECT_EQ(TFrameBits(0, 5) << 64, TFrameBits(5, 0));
    EXPECT_EQ(TFrameBits(5, 0) >> 64, TFrameBits(0, 5));
    EXPECT_EQ(TFrameBits(~0ULL, ~0ULL) << 128, TFrameBits());
    EXPECT_EQ(TFrameBits::Bit(127), TFrameBits(std::uint64_t{1} << 63, 0));
    EXPECT_TRUE(TFrameBits::Bit(100).Test(100));
    // Bit 100 is bit 36 of the high word; this fails if it shows up in the low word as well.
    EXPECT_FALSE(TFrameBits::Bit(100).Test(36));
    EXPECT_EQ(TFrameBits::LowOnes(0), TFrameBits());
    EXPECT_EQ(TFrameBits::LowOnes(63), TFrameBits(0, ~0ULL >> 1));
    EXPECT_EQ(TFrameBits::LowOnes(64), TFrameBits(0, ~0ULL));
    EXPECT_EQ(TFrameBits::LowOnes(66), TFrameBits(3, ~0ULL));
    EXPECT_EQ(TFrameBits::LowOnes(128), TFrameBits(~0ULL, ~0ULL));
    EXPECT_EQ(TFrameBits::LowOnes(80).Count(), 80);
    // The complement covers all 128 bits, so 128 less 66 leaves 62.
    EXPECT_EQ((~TFrameBits::LowOnes(66)).Count(), 62);
}

} // namespace
} // namespace cardcode
