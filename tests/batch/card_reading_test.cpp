#include "batch/card_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace cardcode {
namespace {

struct ReadingCase {
    std::string line;
    TReadStatus status;
    TCardForm form;
    std::int64_t value;
    int knownBits;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ReadCardLineCase : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadCardLineCase, ReadsTheLineAsTheMainWindowWouldOrByItsPrintedForm)
{
    const ReadingCase& c = GetParam();
    const TCardReading reading = ReadCardLine(c.line);
    EXPECT_EQ(reading.Status, c.status);
    if (c.status == TReadStatus::NotANumber) return;
    EXPECT_EQ(reading.Form, c.form);
    EXPECT_EQ(reading.KnownBits, c.knownBits);
    if (c.status == TReadStatus::Converted) {
        EXPECT_EQ(reading.Value, c.value);
    }
}

constexpr auto Ok = TReadStatus::Converted;
constexpr auto Far = TReadStatus::OutOfRange;
constexpr auto Nan = TReadStatus::NotANumber;
constexpr auto Int = TCardForm::Integer;
constexpr auto Fc = TCardForm::FacilityCard;
constexpr auto Half = TCardForm::Halves;

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadCardLineCase,
    testing::Values(
        // The main window's integer syntax, unchanged.
        ReadingCase{"1234567890", Ok, Int, 1234567890, 64}, ReadingCase{"00722", Ok, Int, 722, 64},
        ReadingCase{"  42", Ok, Int, 42, 64}, ReadingCase{"$FF", Ok, Int, 255, 64},
        ReadingCase{"0x0A004D7603", Ok, Int, 0x0A004D7603, 64}, ReadingCase{"-5", Ok, Int, -5, 64},
        ReadingCase{"281474976710655", Ok, Int, 281474976710655, 64},
        ReadingCase{"281474976710656", Far, Int, 0, 64}, ReadingCase{"42 ", Nan, Int, 0, 0},
        ReadingCase{"0A004D7603", Nan, Int, 0, 0}, ReadingCase{"12ab", Nan, Int, 0, 0},
        ReadingCase{"99999999999999999999", Nan, Int, 0, 0},
        // Printed forms, only when the line is exactly one.
        ReadingCase{"077,30211", Ok, Fc, 77 << 16 | 30211, 24}, ReadingCase{"255,65535", Ok, Fc, 0xFFFFFF, 24},
        ReadingCase{"256,00001", Far, Fc, 0, 24}, ReadingCase{"001,65536", Far, Fc, 0, 24},
        ReadingCase{"18838:00722", Ok, Half, 1234567890, 32}, ReadingCase{"65536:00000", Far, Half, 0, 32},
        ReadingCase{"1234567890  轉成  18838:00722", Ok, Half, 1234567890, 32},
        ReadingCase{"+12:34567", Nan, Int, 0, 0},
        // Otherwise a separated line is read by its first field, quoted or not.
        ReadingCase{"77,30211", Ok, Int, 77, 64}, ReadingCase{"077,30211,John", Ok, Int, 77, 64},
        ReadingCase{"-12,34567", Ok, Int, -12, 64},
        ReadingCase{"1234567890\t王小明\t3F", Ok, Int, 1234567890, 64},
        ReadingCase{"\"077,30211\",John", Ok, Fc, 77 << 16 | 30211, 24},
        ReadingCase{"18838:00722\tJohn", Ok, Half, 1234567890, 32},
        ReadingCase{"\"00\"\"7\",x", Nan, Int, 0, 0}, ReadingCase{"Card Number,Name", Nan, Int, 0, 0},
        ReadingCase{"記錄:", Nan, Int, 0, 0}, ReadingCase{"1234567890   重覆 2", Nan, Int, 0, 0}));

TEST(LogConversionLine, IsTheConversionLineOnly)
{
    EXPECT_TRUE(IsLogConversionLine("1234567890  轉成  18838:00722"));
    EXPECT_FALSE(IsLogConversionLine("1234567890   重覆 2"));
    EXPECT_FALSE(IsLogConversionLine("記錄  03:45"));
    EXPECT_FALSE(IsLogConversionLine("123456789  轉成  18838:00722"));
    EXPECT_FALSE(IsLogConversionLine("1234567890  轉成  18838:0072"));
}

} // namespace
} // namespace cardcode
