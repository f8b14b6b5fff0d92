#include "wiegand/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace cardcode {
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

INSTANTIATE_TEST_SUITE_P(
    Texts, FrameText,
    testing::Values(FrameTextCase{"2F623AE/26", {26, 0x2F623AE}}, FrameTextCase{"2f623ae/26", {26, 0x2F623AE}},
                    FrameTextCase{"10 00111110 0000001010100011", {26, 0b10001111100000001010100011}},
                    FrameTextCase{"  0001  ", {4, 1}}, FrameTextCase{"0/1", {1, 0}},
                    FrameTextCase{"FFFFFFFFFFFFFFFF/64", {64, ~0ULL}}));

class BadFrameText : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(BadFrameText, SaysWhatIsWrong)
{
    try {
        ReadFrame(GetParam().first);
        FAIL() << "read " << GetParam().first;
    } catch (const TFrameError& error) {
        EXPECT_EQ(error.what(), GetParam().second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadFrameText,
    testing::Values(
        std::pair<std::string, std::string>{"2F623AE/25", "「2F623AE/25」:2F623AE 超過 25 位元"},
        std::pair<std::string, std::string>{"2F623AE/65", "「2F623AE/65」:「/」後的位元數須為 1 到 64"},
        std::pair<std::string, std::string>{"2F623AG/26", "「2F623AG/26」:「/」前只能有十六進位數字"},
        std::pair<std::string, std::string>{
            "1012", "「1012」不是韋根框:請寫二進位數字,或十六進位加上位元數,如 2F623AE/26"},
        std::pair<std::string, std::string>{
            " ", "沒有韋根框:請寫二進位數字,或十六進位加上位元數,如 2F623AE/26"},
        std::pair<std::string, std::string>{std::string(65, '1'), "「" + std::string(65, '1') + "」超過 64 位元"}));

TEST(FrameForms, BinaryKeepsTheLeadingZerosAndHexTheBitCount)
{
    const TFrame frame{26, 0x0C607CF};
    EXPECT_EQ(FrameBinary(frame), "00110001100000011111001111");
    EXPECT_EQ(FrameHex(frame), "C607CF");
    EXPECT_EQ(FrameHexWithBits(frame), "C607CF/26");
    EXPECT_EQ(FrameHex({26, 0}), "0");
    EXPECT_EQ(FramePaddedHex(frame), "0C607CF");
    EXPECT_EQ(FramePaddedHex({37, 0x584A2B940}), "0584A2B940");
    EXPECT_EQ(ReadFrame(FrameHexWithBits(frame)), frame);
}

} // namespace
} // namespace cardcode
