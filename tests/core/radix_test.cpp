/*
 * Checks the rendering of a number in a chosen base at three levels: RenderRadix on plain
 * integers, RenderRadixTexts on the typed texts, and RenderRadixStep one rendering at a time. The
 * value tables drive parameterised tests, and failures are compared by their message, with
 * std::nullopt standing for a call that did not fail.
 */
#include "failure_message.h"

#include "core/conversion_error.h"
#include "core/radix.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace cardcode {
namespace {

struct RadixCase {
    std::int64_t value;
    std::int64_t base;
    std::string text;
};

void PrintTo(const RadixCase& c, std::ostream* os) { *os << c.value << " base " << c.base; }

class Radix : public testing::TestWithParam<RadixCase> {};

TEST_P(Radix, RendersDigitsMostSignificantFirst)
{
    EXPECT_EQ(RenderRadix(GetParam().value, GetParam().base), GetParam().text)
        << GetParam().value << " in base " << GetParam().base;
}

// Digits are the remainders of repeated division: 255 is 7 * 36 + 3, so base 36 gives "73". In C++
// a remainder takes the sign of the value divided, so 255 % -16 is 15, the digit F, and the
// quotient -15 ends the loop. Zero gives an empty text, not "0".
INSTANTIATE_TEST_SUITE_P(
    Values, Radix,
    testing::Values(RadixCase{1234567890, 10, "1234567890"},
                    RadixCase{1234567890, 2, "1001001100101100000001011010010"},
                    RadixCase{1234567890, 3, "10012001001112202200"}, RadixCase{1234567890, 36, "KF12OI"},
                    RadixCase{255, 16, "FF"}, RadixCase{255, 3, "100110"}, RadixCase{255, 36, "73"},
                    RadixCase{281474976710655, 36, "2RRVTHNXTR"}, RadixCase{281474976710656, 36, "2RRVTHNXTS"},
                    RadixCase{std::numeric_limits<std::int64_t>::max(), 2, std::string(63, '1')},
                    RadixCase{0, 10, ""}, RadixCase{-5, 2, ""},
                    // A value of zero or below divides nothing, whatever the base.
                    RadixCase{0, 0, ""}, RadixCase{-5, 1, ""}, RadixCase{0, 99, ""},
                    // A negative base gives one digit: the first quotient is not positive.
                    RadixCase{255, -16, "F"}, RadixCase{35, -36, "Z"}, RadixCase{255, -1, "0"}));

TEST(RadixFailures, BaseZeroWithAPositiveValueIsADivisionByZero)
{
    EXPECT_EQ(FailureMessage([] { RenderRadix(1, 0); }), "Division by zero");
}

TEST(RadixFailures, BasesWithoutDigitsAreRefusedInsteadOfHangingOrOverrunning)
{
    // Dividing by 1 never makes the value smaller. Under the other three bases 36 leaves the
    // remainder 36, one past Z, the digit for 35. The lowest int64 also has no positive
    // counterpart, so a range check that negates the base would overflow on it.
    for (const std::int64_t base : {std::int64_t{1}, std::int64_t{37}, std::int64_t{-37},
                                    std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(FailureMessage([base] { RenderRadix(36, base); }),
                  "'" + std::to_string(base) + "' is not a valid base, use 2 to 36");
    }
}

TEST(RadixTexts, RenderTheTypedNumberInFourBases)
{
    const TRadixTexts texts = RenderRadixTexts("$FF", "16");
    EXPECT_EQ(texts.Base10Text, "255");
    EXPECT_EQ(texts.BaseNText, "FF");
    EXPECT_EQ(texts.Base3Text, "100110");
    EXPECT_EQ(texts.Base36Text, "73");
}

struct StepFailure {
    std::string input;
    std::string base;
    TRadixStep failingStep;
    std::string message;
};

void PrintTo(const StepFailure& f, std::ostream* os) { *os << f.input << " base " << f.base; }

class RadixStepFailures : public testing::TestWithParam<StepFailure> {};

// The window writes each rendering as it comes, so which step fails decides
// what stays on screen.
TEST_P(RadixStepFailures, FailAtTheirOwnStep)
{
    const StepFailure& f = GetParam();
    // Steps run in the order of RadixSteps: those before the failing one must succeed on the same
    // input, and those after it are not run.
    for (const TRadixStep step : RadixSteps) {
        const auto message = FailureMessage([&] { RenderRadixStep(step, f.input, f.base); });
        if (step != f.failingStep) {
            EXPECT_EQ(message, std::nullopt);
            continue;
        }
        EXPECT_EQ(message, f.message);
        return;
    }
}

// A base that reads as a number but is out of range is quoted as that number, not as typed: "$25"
// is hexadecimal for 37, so the message says '37'.
INSTANTIATE_TEST_SUITE_P(
    Failures, RadixStepFailures,
    testing::Values(StepFailure{"12ab", "2", TRadixStep::Base10, "'12ab' is not a valid integer value"},
                    StepFailure{"q", "2", TRadixStep::Base10, "'q' is not a valid integer value"},
                    StepFailure{"5", "two", TRadixStep::BaseN, "'two' is not a valid integer value"},
                    // The base is read even when there is nothing to divide.
                    StepFailure{"0", "", TRadixStep::BaseN, "'' is not a valid integer value"},
                    StepFailure{"5", "0", TRadixStep::BaseN, "Division by zero"},
                    StepFailure{"5", "$25", TRadixStep::BaseN, "'37' is not a valid base, use 2 to 36"}));

} // namespace
} // namespace cardcode
