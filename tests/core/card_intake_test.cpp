/*
 * Checks how typed text becomes a card value with its status line, colour and length, and how text
 * is measured and cut in bytes of code page 950. ReadCardInput falls back to the default card for
 * empty, malformed or too large input, yet just the too large kind is marked as out of range. The
 * length it shows counts code page bytes, so the AnsiByteLength and AnsiCopy tests cover the
 * ground beneath it, one of them over the whole of Unicode.
 */
#include "core/ansi_text.h"
#include "core/card_codes.h"
#include "core/card_intake.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cardcode {
namespace {

// The status colour has no field here, as the test derives it from inRange.
struct IntakeCase {
    std::string input;
    std::int64_t cardValue;
    bool inRange;
    std::string statusText;
    std::string lengthText;
};

void PrintTo(const IntakeCase& c, std::ostream* os) { *os << c.input; }

class CardIntake : public testing::TestWithParam<IntakeCase> {};

TEST_P(CardIntake, ReadsValueStatusAndLength)
{
    const IntakeCase& c = GetParam();
    const TCardIntake intake = ReadCardInput(c.input);
    EXPECT_EQ(intake.CardValue, c.cardValue);
    EXPECT_EQ(intake.InRange, c.inRange);
    EXPECT_EQ(intake.StatusText, c.statusText);
    EXPECT_EQ(intake.StatusColor, c.inRange ? TStatusColor::cl3DLight : TStatusColor::clYellow);
    EXPECT_EQ(intake.LengthText, c.lengthText);
    EXPECT_FALSE(intake.CloseRequested);
}

// Parentheses matter: braces would make a string of two characters, the one with code 20 and a 9.
const std::string Twenty9s(20, '9');

// The upper limit is 2^48 - 1 = 281474976710655; one more is an error. Twenty nines do not fit in
// 64 bits, so they count as malformed text and not as out of range: the default card is used with
// the normal status. Negative values pass, and 卡號12 is 2 + 2 + 1 + 1 = 6 bytes long.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CardIntake,
    testing::Values(
        IntakeCase{"1234567890", 1234567890, true, "已輸入:1234567890", "10"},
        IntakeCase{"281474976710655", 281474976710655, true, "已輸入:281474976710655", "15"},
        IntakeCase{"281474976710656", DefaultCardValue, false, "錯誤:281474976710656", "15"},
        IntakeCase{"9223372036854775807", DefaultCardValue, false, "錯誤:9223372036854775807", "19"},
        IntakeCase{Twenty9s, DefaultCardValue, true, "已輸入:" + Twenty9s, "20"},
        IntakeCase{"12ab", DefaultCardValue, true, "已輸入:12ab", "4"},
        IntakeCase{"-5", -5, true, "已輸入:-5", "2"},
        IntakeCase{"$FF", 255, true, "已輸入:$FF", "3"},
        IntakeCase{"  42", 42, true, "已輸入:  42", "4"},
        IntakeCase{"42 ", DefaultCardValue, true, "已輸入:42 ", "3"},
        IntakeCase{"$FFFFFFFFFFFFFFFF", -1, true, "已輸入:$FFFFFFFFFFFFFFFF", "17"},
        IntakeCase{"卡號12", DefaultCardValue, true, "已輸入:卡號12", "6"}));

TEST(CardIntakeSpecialInputs, EmptyInputConvertsTheDefaultCard)
{
    // The default text stands in for the empty one throughout: the status line and the length of
    // 10 are those of the sample card, not of an empty field.
    const TCardIntake intake = ReadCardInput("");
    EXPECT_EQ(intake.InputText, DefaultCardText);
    EXPECT_EQ(intake.CardValue, DefaultCardValue);
    EXPECT_EQ(intake.StatusText, "已輸入:" + std::string(DefaultCardText));
    EXPECT_EQ(intake.LengthText, "10");
}

// Enter on an empty field writes the sample card into it; what the
// operator then reads as its 10-digit ABA code is that same text.
TEST(CardIntakeSpecialInputs, TheSampleCardShowsAsItsOwnTenDigits)
{
    const TCardIntake intake = ReadCardInput(DefaultCardText);
    EXPECT_EQ(intake.CardValue, DefaultCardValue);
    EXPECT_EQ(BuildCardCodes(intake.CardValue).Aba10, DefaultCardText);
}

TEST(CardIntakeSpecialInputs, OnlyLowerCaseQAloneRequestsClose)
{
    // A q is still read as ordinary text: it is no integer, so the default card value comes with
    // the close request.
    const TCardIntake q = ReadCardInput("q");
    EXPECT_TRUE(q.CloseRequested);
    EXPECT_EQ(q.StatusText, "已輸入:q");
    EXPECT_EQ(q.CardValue, DefaultCardValue);
    for (const char* text : {"Q", "q ", " q", "qq"}) EXPECT_FALSE(ReadCardInput(text).CloseRequested) << text;
}

struct AnsiLengthCase {
    std::string text;
    std::size_t bytes;
};

void PrintTo(const AnsiLengthCase& c, std::ostream* os) { *os << c.text; }

class AnsiLength : public testing::TestWithParam<AnsiLengthCase> {};

TEST_P(AnsiLength, CountsBytesOfCodePage950)
{
    EXPECT_EQ(AnsiByteLength(GetParam().text), GetParam().bytes) << GetParam().text;
}

// Bytes that are not valid UTF-8 count one each, including the three of an encoded surrogate. The
// literal "\xff\xfe" "1" is split because a hex escape would otherwise take in the 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnsiLength,
    testing::Values(AnsiLengthCase{"", 0}, AnsiLengthCase{"1234567890", 10}, AnsiLengthCase{"讀卡", 4},
                    AnsiLengthCase{"Z9機讀卡器輸入", 14}, AnsiLengthCase{"上午 03:45:12", 13},
                    // Characters Big5 cannot hold each become one "?".
                    AnsiLengthCase{"😀", 1}, AnsiLengthCase{"é1", 2}, AnsiLengthCase{"\xff\xfe" "1", 3},
                    AnsiLengthCase{"1\U000E0041\U000E007F2", 4}, AnsiLengthCase{"\xed\xa0\x80", 3}));

// Encodes by range into one to four bytes. U+5361 becomes E5 8D A1: 5 from the top bits, then 0D
// and 21 with 80 added. It does not check for surrogates, so the caller leaves them out.
std::string Utf8Of(char32_t c)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) return {byte(c)};
    if (c < 0x800) return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000) return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
}

// Every character counts: one byte, two for a double-byte character, or one
// "?" where the code page has none; never nothing, and never more.
TEST(AnsiLength, EveryUnicodeScalarValueCountsOneOrTwoBytes)
{
    // This count catches a conversion that turns everything into "?", which would pass the
    // one-or-two check below.
    std::size_t doubleByte = 0;
    for (char32_t scalar = 0; scalar <= 0x10FFFF; ++scalar) {
        // Surrogates are not scalar values and have no valid UTF-8 form.
        if (scalar >= 0xD800 && scalar <= 0xDFFF) continue;
        const std::size_t bytes = AnsiByteLength(Utf8Of(scalar));
        // Stops at the first bad character instead of reporting up to a million of them.
        ASSERT_TRUE(bytes == 1 || bytes == 2) << "U+" << std::hex << static_cast<std::uint32_t>(scalar) << ": " << bytes;
        doubleByte += bytes == 2;
    }
    // Big5 with the code page's extensions holds some 13,000 Chinese characters and symbols.
    EXPECT_GT(doubleByte, 13000u);
}

// Positions count from 1, in bytes. In 下午 03:45:12 the two characters take bytes 1 to 4 and the
// space byte 5, so the time starts at 6. A start past the end gives an empty text, and a count
// past the end stops there.
TEST(AnsiCopy, CutsByBytePositions)
{
    EXPECT_EQ(AnsiCopy("下午 03:45:12", 6, 5), "03:45");
    EXPECT_EQ(AnsiCopy("上午 12:05:00", 1, 2), "上");
    EXPECT_EQ(AnsiCopy("abc", 4, 5), "");
    EXPECT_EQ(AnsiCopy("abc", 2, 50), "bc");
}

} // namespace
} // namespace cardcode
