/*
 * Pins the code texts that BuildCardCodes derives from one 64-bit card value. A table of values is
 * compared field by field, and two further tests show that the derived codes come from hex
 * positions 5 to 12 of HexText, counted from the left, rather than from the low 32 bits. The two
 * agree while the text has twelve digits and part ways once it is longer.
 */
#include "core/card_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

struct CodesCase {
    std::int64_t value;
    TCardCodes codes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CodesCase; failures then show the card value.
void PrintTo(const CodesCase& c, std::ostream* os) { *os << c.value; }

// Compares one field at a time so that a failure names the field. A field added to TCardCodes goes
// unchecked until it has a line here.
void ExpectSameCodes(const TCardCodes& actual, const TCardCodes& expected)
{
    EXPECT_EQ(actual.HexText, expected.HexText);
    EXPECT_EQ(actual.Low32Hex, expected.Low32Hex);
    EXPECT_EQ(actual.ReversedHex, expected.ReversedHex);
    EXPECT_EQ(actual.Aba10, expected.Aba10);
    EXPECT_EQ(actual.FacilityCard, expected.FacilityCard);
    EXPECT_EQ(actual.SoyalCode, expected.SoyalCode);
    EXPECT_EQ(actual.FeiqiCode, expected.FeiqiCode);
    EXPECT_EQ(actual.Reversed10, expected.Reversed10);
    EXPECT_EQ(actual.Kawei8, expected.Kawei8);
    EXPECT_EQ(actual.Low20Dec, expected.Low20Dec);
    EXPECT_EQ(actual.ReversedLow20Dec, expected.ReversedLow20Dec);
    EXPECT_EQ(actual.SplitHex, expected.SplitHex);
    EXPECT_EQ(actual.SplitHexDec, expected.SplitHexDec);
}

class CardCodes : public testing::TestWithParam<CodesCase> {};

TEST_P(CardCodes, DerivesEveryField)
{
    // The comparison happens in a helper shared by the cases, so the trace tells which value
    // failed.
    SCOPED_TRACE(GetParam().value);
    ExpectSameCodes(BuildCardCodes(GetParam().value), GetParam().codes);
}

// Fields in declaration order: HexText, Low32Hex, ReversedHex, Aba10, FacilityCard, SoyalCode,
// FeiqiCode, Reversed10, Kawei8, Low20Dec, ReversedLow20Dec, SplitHex, SplitHexDec.
const TCardCodes AllOnes = {"0000FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "4294967295", "255,65535", "65535:65535",
                            "65535,65535", "4294967295", "16777215", "01048575", "01048575", "A7C5106DF",
                            "45035357919"};

// For 1234567890, hex 499602D2, 96 and 02D2 give 150,00722, while 4996 and 02D2 give 18838:00722.
// The reversed bytes D2029649 give 53762,38473. The value -5 prints as sixteen digits ending in B;
// positions 5 to 12 are all F, so its codes equal those of 4294967295.
INSTANTIATE_TEST_SUITE_P(
    Values, CardCodes,
    testing::Values(
        CodesCase{1234567890,
                  {"0000499602D2", "499602D2", "D2029649", "1234567890", "150,00722", "18838:00722",
                   "53762,38473", "3523384905", "09831122", "00393938", "00169545", "303910932",
                   "12944738610"}},
        CodesCase{0,
                  {"000000000000", "00000000", "00000000", "0000000000", "000,00000", "00000:00000",
                   "00000,00000", "0000000000", "00000000", "00000000", "00000000", "00000000", "0"}},
        CodesCase{255,
                  {"0000000000FF", "000000FF", "FF000000", "0000000255", "000,00255", "00000:00255",
                   "65280,00000", "4278190080", "00000255", "00000255", "00000000", "000000FF", "255"}},
        CodesCase{4294967295, AllOnes},
        CodesCase{-5,
                  {"FFFFFFFFFFFFFFFB", "FFFFFFFF", "FFFFFFFF", "4294967295", "255,65535", "65535:65535",
                   "65535,65535", "4294967295", "16777215", "01048575", "01048575", "A7C5106DF",
                   "45035357919"}}));

TEST(CardCodesPositions, OnlyHexPositionsFiveToTwelveCount)
{
    // 281474976710655 is twelve F digits, so it differs from AllOnes in its first four digits, and
    // HexText alone changes.
    TCardCodes largest = AllOnes;
    largest.HexText = "FFFFFFFFFFFF";
    ExpectSameCodes(BuildCardCodes(281474976710655), largest);

    // The 1234 fills positions 1 to 4, leaving zeros in the eight that count.
    const TCardCodes highBitsOnly = BuildCardCodes(0x123400000000);
    EXPECT_EQ(highBitsOnly.Aba10, "0000000000");
    EXPECT_EQ(highBitsOnly.SplitHex, "00000000");
    EXPECT_EQ(highBitsOnly.SplitHexDec, "0");
}

TEST(CardCodesPositions, ValuesBeyondTwelveDigitsAreCutAtTheSamePositions)
{
    // 13 hex digits: positions 5-12 are no longer the low 32 bits.
    const TCardCodes codes = BuildCardCodes(0x1234567890ABC);
    // Positions 5 to 12 hold 567890AB; the low 32 bits would be 67890ABC.
    EXPECT_EQ(codes.HexText, "1234567890ABC");
    EXPECT_EQ(codes.Low32Hex, "567890AB");
    EXPECT_EQ(BuildCardCodes(INT64_MIN).HexText, "8000000000000000");
}

} // namespace
} // namespace cardcode
