#include "wiegand/layout_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace cardcode {
namespace {

constexpr const char* VendorW26 = "PFFFFFFFFIIIIiiiiiiiiiiiiP";

const TFrameReading* ReadingOf(const TFrameDecoding& decoding, const std::string& name)
{
    for (const TFrameReading& reading : decoding.Readings) {
        if (reading.Format->Name == name) return &reading;
    }
    return nullptr;
}

// The public H10301 frames of wiegand_formats_test.cpp, bit by bit, with
// the facility code and card number their sources give.
const std::vector<std::tuple<std::string, std::uint64_t, std::uint64_t>> H10301Frames = {
    {"1 11100000 0000010100111001 1", 224, 1337},   {"1 01111011 0010101111010111 0", 123, 11223},
    {"1 00111000 0000000010010110 1", 56, 150},     {"1 00010101 0011111000010010 0", 21, 15890},
    {"1 11010100 0001101110000001 0", 0xD4, 0x1B81}, {"1 00011111 0000000101010001 1", 31, 337},
    {"0 01100011 0000001111100111 1", 99, 999},     {"0 01000100 1010001001001111 1", 68, 41551},
    {"1 10010000 0010001100101101 1", 144, 9005},   {"0 11101001 0111011001111101 1", 233, 30333},
};

// Every frame, and every frame with one bit changed, reads in the vendor's
// pattern exactly as in the table's H10301: the same fields, the same
// verdict, the same reason.
TEST(LayoutPattern, TheVendorsW26PatternReadsEveryFrameAsH10301)
{
    TWiegandLayouts layouts;
    AddLayout(layouts, ReadLayout(VendorW26));
    const TWiegandFormat& layout = layouts.front();
    EXPECT_EQ(layout.Name, "layout26");
    for (const auto& [text, facility, card] : H10301Frames) {
        const TFrame frame = ReadFrame(text);
        EXPECT_EQ(EncodeFrame(layout, facility, card), frame) << text;
        const TFrameDecoding decoding = DecodeFrame(frame, layouts);
        const TFrameReading* read = ReadingOf(decoding, "layout26");
        ASSERT_NE(read, nullptr) << text;
        EXPECT_TRUE(read->ParityHolds) << text;
        EXPECT_EQ(read->Facility, facility);
        EXPECT_EQ(read->Card, card);
        for (int bit = 0; bit < frame.Bits; ++bit) {
            const TFrame changed{frame.Bits, frame.Value ^ TFrameBits::Bit(bit)};
            const TFrameDecoding both = DecodeFrame(changed, layouts);
            const TFrameReading* mine = ReadingOf(both, "layout26");
            const TFrameReading* table = ReadingOf(both, "H10301");
            ASSERT_TRUE(mine && table);
            EXPECT_EQ(std::tie(mine->Facility, mine->Card, mine->ParityHolds, mine->Failure),
                      std::tie(table->Facility, table->Card, table->ParityHolds, table->Failure))
                << FrameBinary(changed);
        }
    }
}

// ZKTeco's Wiegand36 parity halves split the card number: its first bit is
// under the odd parity bit with the facility code, so written lower case.
TEST(LayoutPattern, AZKTecoPatternIsTheTablesZK36)
{
    const TWiegandFormat layout = ReadLayout("ZK=O ffffffffffffffff c CCCCCCCCCCCCCCC MM E");
    const TWiegandFormat& table = *FindWiegandFormat("ZK36");
    EXPECT_EQ(layout.Name, "ZK");
    EXPECT_EQ(layout.Title, "O ffffffffffffffff c CCCCCCCCCCCCCCC MM E");
    EXPECT_EQ(layout.Bits, table.Bits);
    for (const auto field : {&TWiegandFormat::Facility, &TWiegandFormat::Card, &TWiegandFormat::IssueLevel, &TWiegandFormat::Oem}) {
        EXPECT_EQ(std::tie((layout.*field).First, (layout.*field).Length), std::tie((table.*field).First, (table.*field).Length));
    }
    EXPECT_TRUE(layout.Fixed.empty());
    ASSERT_EQ(layout.Parity.size(), table.Parity.size());
    for (std::size_t i = 0; i < table.Parity.size(); ++i) {
        EXPECT_EQ(std::tie(layout.Parity[i].Position, layout.Parity[i].Odd, layout.Parity[i].Mask),
                  std::tie(table.Parity[i].Position, table.Parity[i].Odd, table.Parity[i].Mask));
    }
    // Proxmark3 pull request 155's HID 36-bit tags.
    EXPECT_EQ(EncodeFrame(layout, 45072, 23456), ReadFrame("1 1011000000010000 0101101110100000 00 1"));
    EXPECT_EQ(EncodeFrame(layout, 45072, 23489), ReadFrame("1 1011000000010000 0101101111000001 00 0"));
}

struct LaidOutLayout {
    std::string pattern;
    TCardFields fields;
    std::string frame;
};

class LayoutFields : public testing::TestWithParam<LaidOutLayout> {};

TEST_P(LayoutFields, EncodeToTheFrameWrittenOutAndDecodeBack)
{
    const LaidOutLayout& c = GetParam();
    TWiegandLayouts layouts;
    AddLayout(layouts, ReadLayout("mine=" + c.pattern));
    EXPECT_EQ(FrameBinary(EncodeFrame(layouts.front(), c.fields)), FrameBinary(ReadFrame(c.frame)));
    const TFrameDecoding decoding = DecodeFrame(ReadFrame(c.frame), layouts);
    const TFrameReading* read = ReadingOf(decoding, "mine");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->ParityHolds) << read->Failure;
    EXPECT_EQ(std::tie(read->Facility, read->Card, read->IssueLevel, read->Oem),
              std::tie(c.fields.Facility, c.fields.Card, c.fields.IssueLevel, c.fields.Oem));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, LayoutFields,
    testing::Values(
        // Even parity over M, L, F and I (9 ones), odd over i (3 ones).
        LaidOutLayout{"E 1010 MMMM LL FFFFFFFF IIIIIIII iiiiiiii O", {0xA5, 0x1234, 2, 9},
                      "1 1010 1001 10 10100101 00010010 00110100 0"},
        // No parity bit: the case says nothing.
        LaidOutLayout{"0 FFFF CCCCCCCCCCCC 1", {9, 1234, std::nullopt, std::nullopt}, "0 1001 010011010010 1"},
        // Only an odd parity bit, over a card number alone.
        LaidOutLayout{"iiiiiiiiiiiiiiii O", {std::nullopt, 7, std::nullopt, std::nullopt}, "0000000000000111 0"},
        // A reader's 66-bit output: an 8-byte number between two parity
        // bits, each over its half. Even over 01020304 (5 ones), odd over
        // 05060708 (8 ones).
        LaidOutLayout{"E " + std::string(32, 'I') + " " + std::string(32, 'i') + " O",
                      {std::nullopt, 0x0102030405060708, std::nullopt, std::nullopt},
                      "1 00000001000000100000001100000100 00000101000001100000011100001000 1"},
        // 80 bits, the longest some controllers take: a card number of 62
        // bits, set at both ends, beside a facility code. Even over ABCD
        // and the card's first 22 bits (11 ones), odd over its last 40 (1).
        LaidOutLayout{"E " + std::string(16, 'F') + " " + std::string(22, 'I') + " " + std::string(40, 'i') + " O",
                      {0xABCD, (std::uint64_t{1} << 61) + 1, std::nullopt, std::nullopt},
                      "1 1010101111001101 1000000000000000000000 0000000000000000000000000000000000000001 0"}));

TEST(LayoutPattern, AFixedBitThatDiffersFailsTheReading)
{
    TWiegandLayouts layouts;
    AddLayout(layouts, ReadLayout("mine=E 1010 FFFF IIIIiiii O"));
    const TFrameDecoding decoding = DecodeFrame(ReadFrame("0 1011 0000 00000001 0"), layouts);
    const TFrameReading* read = ReadingOf(decoding, "mine");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Failure, "第 1–4 位元應為 1010");
}

class RefusedLayout : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(RefusedLayout, SaysWhatIsWrongInOneLine)
{
    try {
        ReadLayout(GetParam().first);
        FAIL() << GetParam().first;
    } catch (const TFrameError& error) {
        EXPECT_EQ(error.what(), GetParam().second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, RefusedLayout,
    testing::Values(
        std::pair<std::string, std::string>{"PFFFFXIIIIP", "樣式第 5 位元的「X」不是樣式的字母:可用 F、I、C、L、M (大寫歸偶同位,小寫歸奇同位)、E、O、P、0、1"},
        std::pair<std::string, std::string>{"P 場 FFFIIIIP", "樣式第 1 位元的「場」不是樣式的字母:可用 F、I、C、L、M (大寫歸偶同位,小寫歸奇同位)、E、O、P、0、1"},
        std::pair<std::string, std::string>{"PFFFFFFFFP", "樣式沒有卡號:請用 I 或 C 寫出卡號的位元"},
        std::pair<std::string, std::string>{"PFFFFIIIIFFFFP", "場碼 (F) 的字母不相連:第 4 位元後斷開,第 9 位元又出現"},
        std::pair<std::string, std::string>{"PIIFFFFiiP", "卡號 (I、C) 的字母不相連:第 2 位元後斷開,第 7 位元又出現"},
        std::pair<std::string, std::string>{"PLLFFIIIllP", "發行次數 (L) 的字母不相連:第 2 位元後斷開,第 8 位元又出現"},
        std::pair<std::string, std::string>{"EFFFFIIIIO", "樣式第 9 位元的奇同位沒有涵蓋的位元:奇同位涵蓋小寫的字母,樣式裡沒有"},
        std::pair<std::string, std::string>{"E 0000 iiii O", "樣式第 0 位元的偶同位沒有涵蓋的位元:偶同位涵蓋大寫的字母,樣式裡沒有"},
        std::pair<std::string, std::string>{"PFFFFPIIIIP", "樣式第 5 位元的 P 不在頭尾:P 在第一個位元是偶同位,在最後一個位元是奇同位"},
        std::pair<std::string, std::string>{"EFFFFEIIII", "樣式第 5 位元又是偶同位位元:第 0 位元已是"},
        std::pair<std::string, std::string>{std::string(129, '0') + "I", "樣式有 130 個位元,最多只能有 128 個"},
        std::pair<std::string, std::string>{"E" + std::string(65, 'I'), "卡號 (I、C) 最多 64 個位元:第 65 位元已是它的第 65 個"},
        std::pair<std::string, std::string>{"", "樣式是空的:請每個位元寫一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP"},
        std::pair<std::string, std::string>{"w26=PFFFFFFFFIIIIiiiiiiiiiiiiP", "「w26」是格式表裡已有的格式名稱,請換一個名稱"},
        std::pair<std::string, std::string>{"my door=PFFFFFFFFIIIIiiiiiiiiiiiiP", "自訂格式的名稱「my door」不能有空白或「=」"},
        std::pair<std::string, std::string>{" =PFFFFFFFFIIIIiiiiiiiiiiiiP", "自訂格式須有名稱"}));

TEST(LayoutPattern, LayoutsComeAfterTheTableAndKeepTheirNames)
{
    TWiegandLayouts layouts;
    AddLayout(layouts, ReadLayout("door=PFFFFFFFFIIIIiiiiiiiiiiiiP"));
    try {
        AddLayout(layouts, ReadLayout("Door=PFFFFFFFFIIIIiiiiiiiiiiiiP"));
        FAIL();
    } catch (const TFrameError& error) {
        EXPECT_EQ(error.what(), std::string("已經有名為「Door」的自訂格式"));
    }
    EXPECT_EQ(FindWiegandFormat("DOOR", layouts), &layouts.front());
    std::vector<std::string> names;
    for (const TWiegandFormat* format : FormatsOfLength(26, layouts)) names.push_back(format->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"H10301", "ind26", "Tecom26", "W26ID", "door"}));
    EXPECT_EQ(DecodeFrame(ReadFrame("5/4"), layouts).Failures.back(),
              "沒有 4 位元的格式 (已知的長度:26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 46, 48, 50, 55, 56)");
}

// What a reader of the layout sends for a card: its low bits, as the W26
// frame column takes them.
TEST(LayoutPattern, AReadersFrameTakesTheCardsLowBits)
{
    const TWiegandFormat w26 = ReadLayout(VendorW26);
    EXPECT_EQ(ReaderFrameBits(w26), 24);
    EXPECT_EQ(ReaderFrame(w26, 0x7B11D7), ReadFrame("2F623AE/26"));
    EXPECT_EQ(ReaderFrame(w26, 0xFF7B11D7), W26Frame(0x7B11D7));
    const TWiegandFormat cardOnly = ReadLayout("E IIIIIIIIIIII iiiiiiiiiiii O");
    EXPECT_EQ(ReaderFrameBits(cardOnly), 24);
    EXPECT_EQ(ReaderFrame(cardOnly, 0x7B11D7), EncodeFrame(cardOnly, std::nullopt, 0x7B11D7));
}

} // namespace
} // namespace cardcode
