/*
 * Pins which texts count as integers and what they are worth. Three tables feed ParseInteger,
 * which returns an empty optional for text it rejects: decimal limits, hexadecimal forms and
 * malformed text. The last two tests cover the readers that handle a rejection differently:
 * ReadIntegerOr returns the caller's fallback, while ReadInteger throws a message that quotes the
 * text.
 */
#include "failure_message.h"

#include "core/conversion_error.h"
#include "core/integer_syntax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace cardcode {
namespace {

constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

struct IntegerCase {
    std::string text;
    std::optional<std::int64_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class IntegerSyntax : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerSyntax, ReadsTheValueOrRejectsTheText)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// Both ends of the 64-bit range are accepted and one step past either is rejected. Leading zeros
// do not count towards overflow, so 25 digits can still mean 42.
INSTANTIATE_TEST_SUITE_P(
    Decimal, IntegerSyntax,
    testing::Values(IntegerCase{"1234567890", 1234567890}, IntegerCase{"-5", -5}, IntegerCase{"+7", 7},
                    IntegerCase{"  42", 42}, IntegerCase{"0000000000000000000000042", 42},
                    IntegerCase{"-0", 0}, IntegerCase{"9223372036854775807", Max64},
                    IntegerCase{"9223372036854775808", std::nullopt},
                    IntegerCase{"-9223372036854775808", Min64},
                    IntegerCase{"-9223372036854775809", std::nullopt},
                    IntegerCase{"99999999999999999999", std::nullopt}));

// Hex digits give a 64-bit pattern read as signed, so sixteen F digits are -1. A minus sign then
// negates with wraparound: -$FFFFFFFFFFFFFFFF is 1 and -$8000000000000000 stays the minimum.
// Seventeen significant digits are too many, though leading zeros are free. The sign goes before
// the prefix, not after it.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, IntegerSyntax,
    testing::Values(IntegerCase{"$FF", 255}, IntegerCase{"xff", 255}, IntegerCase{"XfF", 255},
                    IntegerCase{"0xff", 255}, IntegerCase{"0XFF", 255}, IntegerCase{"-$10", -16},
                    IntegerCase{" +0x1", 1}, IntegerCase{"$FFFFFFFFFFFFFFFF", -1},
                    IntegerCase{"$7FFFFFFFFFFFFFFF", Max64}, IntegerCase{"$8000000000000000", Min64},
                    IntegerCase{"-$8000000000000000", Min64}, IntegerCase{"-$FFFFFFFFFFFFFFFF", 1},
                    IntegerCase{"$0000FFFFFFFFFFFFFFFF", -1},
                    IntegerCase{"$1FFFFFFFFFFFFFFFF", std::nullopt}, IntegerCase{"$", std::nullopt},
                    IntegerCase{"0x", std::nullopt}, IntegerCase{"$FG", std::nullopt},
                    IntegerCase{"$ FF", std::nullopt}, IntegerCase{"0x-1", std::nullopt},
                    IntegerCase{"00x1", std::nullopt}, IntegerCase{"h1", std::nullopt}));

// Leading spaces are allowed, but not a tab, a trailing space or a space after the sign. The
// explicit length 3 keeps the zero byte in the last text, and its literal is split so that \0 does
// not take in the 2 as an octal escape.
INSTANTIATE_TEST_SUITE_P(
    Malformed, IntegerSyntax,
    testing::Values(IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                    IntegerCase{"--1", std::nullopt}, IntegerCase{"42 ", std::nullopt},
                    IntegerCase{"\t42", std::nullopt}, IntegerCase{"- 42", std::nullopt},
                    IntegerCase{"12ab", std::nullopt}, IntegerCase{"q", std::nullopt},
                    IntegerCase{"1.5", std::nullopt}, IntegerCase{"１２", std::nullopt},
                    IntegerCase{"卡號", std::nullopt}, IntegerCase{std::string("4\0" "2", 3), std::nullopt}));

TEST(IntegerReading, LenientReadingFallsBackOnlyForInvalidText)
{
    EXPECT_EQ(ReadIntegerOr("12ab", 77), 77);
    EXPECT_EQ(ReadIntegerOr("", 77), 77);
    // A valid negative number must come back as itself and not be taken for a failure.
    EXPECT_EQ(ReadIntegerOr("-1", 77), -1);
}

TEST(IntegerReading, StrictReadingNamesTheTextInTheOperatorMessage)
{
    EXPECT_EQ(ReadInteger("$10"), 16);
    for (const std::string& text : std::vector<std::string>{"12ab", "", "42 ", "電腦", std::string("1\0" "2", 3)}) {
        // If nothing is thrown, FailureMessage returns an empty optional, which equals no string,
        // so a text wrongly accepted fails here too. The quoted text must survive whole, zero byte
        // included.
        EXPECT_EQ(FailureMessage([&] { ReadInteger(text); }), "'" + text + "' is not a valid integer value");
    }
}

} // namespace
} // namespace cardcode
