#include "batch/card_formats.h"
#include "batch/card_reading.h"
#include "core/card_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace cardcode {
namespace {

struct ReadingCase {
    std::string line;
    TReadStatus status;
    TCardForm form;
    std::int64_t value;
    int knownBits;
    TReadingNote note = TReadingNote::None;
    std::int64_t facilityCard = 0; // an ambiguous line's second reading
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ReadCardLineCase : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadCardLineCase, ReadsTheLineAsTheMainWindowWouldOrByItsPrintedForm)
{
    const ReadingCase& c = GetParam();
    const TCardReading reading = ReadCardLine(c.line);
    EXPECT_EQ(reading.Status, c.status);
    if (c.status == TReadStatus::NotANumber) return;
    if (c.status == TReadStatus::Ambiguous) {
        EXPECT_EQ(reading.Value, c.value);
        EXPECT_EQ(reading.FacilityCardValue, c.facilityCard);
        return;
    }
    EXPECT_EQ(reading.Form, c.form);
    EXPECT_EQ(reading.KnownBits, c.knownBits);
    EXPECT_EQ(reading.Note, c.note);
    if (c.status == TReadStatus::Converted) {
        EXPECT_EQ(reading.Value, c.value);
    }
}

constexpr auto Ok = TReadStatus::Converted;
constexpr auto Far = TReadStatus::OutOfRange;
constexpr auto Nan = TReadStatus::NotANumber;
constexpr auto Two = TReadStatus::Ambiguous;
constexpr auto Int = TCardForm::Integer;
constexpr auto Fc = TCardForm::FacilityCard;
constexpr auto Half = TCardForm::Halves;
constexpr auto Grouped = TReadingNote::GroupedDigits;
constexpr auto Sample = TReadingNote::SampleCard;

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadCardLineCase,
    testing::Values(
        // The main window's integer syntax; spaces and tabs around a line are not part of it.
        ReadingCase{"1234567890", Ok, Int, 1234567890, 64}, ReadingCase{"00722", Ok, Int, 722, 64},
        ReadingCase{"  42", Ok, Int, 42, 64}, ReadingCase{"42 ", Ok, Int, 42, 64},
        ReadingCase{"\t1234567890 \t", Ok, Int, 1234567890, 64}, ReadingCase{"$FF", Ok, Int, 255, 64},
        // Copied from a web page (no-break spaces), typed with a Chinese input
        // method (the ideographic space).
        ReadingCase{"\xC2\xA0" "0012345678 \xC2\xA0", Ok, Int, 12345678, 64},
        ReadingCase{"\xE3\x80\x80" "077,30211\xE3\x80\x80", Ok, Fc, 77 << 16 | 30211, 24},
        ReadingCase{"0x0A004D7603", Ok, Int, 0x0A004D7603, 64},
        ReadingCase{"281474976710655", Ok, Int, 281474976710655, 64},
        // No card is negative.
        ReadingCase{"-5", Far, Int, 0, 64}, ReadingCase{"-12,34567", Far, Int, 0, 64},
        ReadingCase{"281474976710656", Far, Int, 0, 64},
        // Too many digits for any integer: still a number, and too large.
        ReadingCase{"18446744073709551616", Far, Int, 0, 64}, ReadingCase{"-99999999999999999999", Far, Int, 0, 64},
        ReadingCase{"99999999999999999999", Far, Int, 0, 64},
        ReadingCase{"12ab", Nan, Int, 0, 0},
        // Hex as cards print it, with a letter among 8, 10 or 14 digits: a
        // 4-byte UID, an EM4100 ID, a 7-byte UID (a card of 56 bits).
        ReadingCase{"0A004D7603", Ok, Int, 0x0A004D7603, 64, TReadingNote::BareHex},
        ReadingCase{"04a3c6ca", Ok, Int, 0x04A3C6CA, 64, TReadingNote::BareHex},
        ReadingCase{"04A3C6CAE26180", Ok, Int, 0x04A3C6CAE26180, 64, TReadingNote::SevenByteUid},
        ReadingCase{"FFFFFFFFFFFFFF", Ok, Int, 0xFFFFFFFFFFFFFF, 64, TReadingNote::SevenByteUid},
        ReadingCase{"0012345678", Ok, Int, 12345678, 64}, ReadingCase{"0A004D760", Nan, Int, 0, 0},
        // A 7-byte UID of digits alone, with the "$" its ambiguity asks for.
        ReadingCase{"$04123456789012", Ok, Int, 0x04123456789012, 64, TReadingNote::SevenByteUid},
        ReadingCase{"$1234567890123456", Far, Int, 0, 64},
        // Excel's formula that keeps leading zeros, as access-control
        // software writes cards into CSV files.
        ReadingCase{"=\"0012345678\"", Ok, Int, 12345678, 64}, ReadingCase{"=\"077,30211\"", Ok, Fc, 77 << 16 | 30211, 24},
        ReadingCase{"=\"0012345678\",王小明", Ok, Int, 12345678, 64},
        ReadingCase{"=\"1\"+\"2\"", Nan, Int, 0, 0}, ReadingCase{"=0012345678", Nan, Int, 0, 0},
        // Digits grouped by threes, as spreadsheets copy a number column.
        ReadingCase{"1,234,567,890", Ok, Int, 1234567890, 64, Grouped},
        ReadingCase{"3,523,384,905", Ok, Int, 3523384905, 64, Grouped},
        ReadingCase{"12,345,678", Ok, Int, 12345678, 64, Grouped},
        ReadingCase{"12 345 678", Ok, Int, 12345678, 64, Grouped},
        ReadingCase{"1.234.567.890", Ok, Int, 1234567890, 64, Grouped},
        ReadingCase{"\"1,234,567,890\",王小明", Ok, Int, 1234567890, 64, Grouped},
        ReadingCase{"300,007", Ok, Int, 300007, 64, Grouped}, // no facility code is above 255
        ReadingCase{"281,474,976,710,656", Far, Int, 0, 64},
        // Printed forms, when the line is exactly one, padded or not.
        ReadingCase{"077,30211", Ok, Fc, 77 << 16 | 30211, 24}, ReadingCase{"77,30211", Ok, Fc, 77 << 16 | 30211, 24},
        ReadingCase{"5,0722", Ok, Fc, 5 << 16 | 722, 24}, ReadingCase{"255,65535", Ok, Fc, 0xFFFFFF, 24},
        ReadingCase{"256,00001", Far, Fc, 0, 24}, ReadingCase{"001,65536", Far, Fc, 0, 24},
        ReadingCase{"18838:00722", Ok, Half, 1234567890, 32}, ReadingCase{"65536:00000", Far, Half, 0, 32},
        ReadingCase{"+12:34567", Nan, Int, 0, 0},
        // Halves are printed with up to five digits a side, padded or not.
        ReadingCase{"123:45678", Ok, Half, 123 << 16 | 45678, 32}, ReadingCase{"1:2", Ok, Half, 1 << 16 | 2, 32},
        ReadingCase{"123456:1", Nan, Int, 0, 0},
        // Five digits a side and a comma: 飛麒's halves of the byte-reversed
        // card, or a reader's own halves (4H+4H, the field notes' 00623,27706
        // for 0040856634).
        ReadingCase{"53762,38473", Two, TCardForm::ReversedHalves, 1234567890, 32, TReadingNote::None, 3523384905},
        ReadingCase{"20065,48128", Two, TCardForm::ReversedHalves, 12345678, 32, TReadingNote::None, 20065 << 16 | 48128},
        ReadingCase{"00623,27706", Two, TCardForm::ReversedHalves, 980184834, 32, TReadingNote::None, 40856634},
        ReadingCase{"65536,00000", Far, TCardForm::ReversedHalves, 0, 32},
        // Two short numbers in no printed form: neither is taken for the card.
        ReadingCase{"12345,678", Nan, Int, 0, 0}, ReadingCase{"1234,5678", Nan, Int, 0, 0},
        // A lone field in quotes, as spreadsheets and the ambiguity note write it.
        ReadingCase{"\"0012345678\"", Ok, Int, 12345678, 64}, ReadingCase{"\"001,00234\"", Ok, Fc, 1 << 16 | 234, 24},
        ReadingCase{" \"18838:00722\" ", Ok, Half, 1234567890, 32},
        // The main window's log line, with a note typed after it or not; its sample card is named.
        ReadingCase{"1234567890  轉成  18838:00722", Ok, Half, 1234567890, 32},
        ReadingCase{"1234567890  轉成  18838:00722  王小明 3F", Ok, Half, 1234567890, 32},
        ReadingCase{"0123456789  轉成  01883:52501", Ok, Half, 123456789, 32, Sample},
        // Two readings: both are named and neither is taken.
        ReadingCase{"1,234", Two, Int, 1234, 0, {}, 1 << 16 | 234},
        ReadingCase{"150,007", Two, Int, 150007, 0, {}, 150 << 16 | 7},
        ReadingCase{"077,30211,李四,業務部", Two, Int, 77, 0, {}, 77 << 16 | 30211},
        ReadingCase{"077\t30211\t李四", Two, Int, 77, 0, {}, 77 << 16 | 30211},
        ReadingCase{"12,34", Two, Int, 12, 0, {}, 12 << 16 | 34},
        ReadingCase{"12,3456,789", Two, Int, 12, 0, {}, 12 << 16 | 3456},
        // Otherwise a separated line is read by its first field, quoted or not.
        ReadingCase{"0001234567,王小明", Ok, Int, 1234567, 64}, ReadingCase{"1234567890,5", Ok, Int, 1234567890, 64},
        ReadingCase{"1234567890\t王小明\t3F", Ok, Int, 1234567890, 64},
        ReadingCase{"\"077,30211\",John", Ok, Fc, 77 << 16 | 30211, 24},
        ReadingCase{"18838:00722\tJohn", Ok, Half, 1234567890, 32},
        ReadingCase{"\"00\"\"7\",x", Nan, Int, 0, 0}, ReadingCase{"Card Number,Name", Nan, Int, 0, 0},
        ReadingCase{"記錄:", Nan, Int, 0, 0}, ReadingCase{"1234567890   重覆 2", Nan, Int, 0, 0}));

TEST(Ambiguity, NamesBothReadingsAndHowToWriteEach)
{
    EXPECT_EQ(AmbiguityText(ReadCardLine("1,234")),
              "有歧義:卡號 1234 (寫成 0000001234) 或場碼,卡號 001,00234 (寫成 \"001,00234\")");
    // Either way of writing reads one way only.
    EXPECT_EQ(ReadCardLine("0000001234").Value, 1234);
    EXPECT_EQ(ReadCardLine("\"001,00234\",李四").Value, 1 << 16 | 234);
    EXPECT_EQ(ReadCardLine("0000000077,30211,李四").Value, 77);
    EXPECT_EQ(AmbiguityText(ReadCardLine("1234")), "");
}

TEST(UnreadableLine, SaysWhichFormsAreRead)
{
    for (const char* line : {"12345,678", "王小明", "0A004D760"}) {
        EXPECT_EQ(ReadCardLine(line).Note, TReadingNote::UnknownForm) << line;
    }
}

// What the window and the exports print for a card, read back as a list
// line: the card, as far as the form's bits tell, for random cards of every
// length. The 10-digit 8H10D is the card itself while it fits in 32 bits.
TEST(ReadBack, EveryPrintedFormOfACardThatALineHoldsReadsBackToIt)
{
    struct TForm {
        std::string_view Key;
        TCardForm Form;
        int Bits;
        TReadStatus Status;
    };
    // 飛麒's form is also a reader's halves (4H+4H): ambiguous, its first
    // reading 飛麒's.
    const TForm forms[] = {{"aba10", TCardForm::Integer, 64, TReadStatus::Converted},
                           {"facilityCard", TCardForm::FacilityCard, 24, TReadStatus::Converted},
                           {"soyal", TCardForm::Halves, 32, TReadStatus::Converted},
                           {"feiqi", TCardForm::ReversedHalves, 32, TReadStatus::Ambiguous}};
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 5000; ++i) {
        const int length = static_cast<int>(random() % 48) + 1;
        const auto card = static_cast<std::int64_t>(random() & ((std::uint64_t{1} << length) - 1));
        const TCardCodes codes = BuildCardCodes(card);
        for (const TForm& form : forms) {
            if (form.Key == "aba10" && card > 0xFFFFFFFF) continue;
            const auto format = std::find_if(CardFormats.begin(), CardFormats.end(),
                                             [&](const TCardFormat& f) { return f.Key == form.Key; });
            const std::string text = format->Text(codes);
            const TCardReading reading = ReadCardLine(text);
            const std::int64_t mask = form.Bits == 64 ? -1 : (std::int64_t{1} << form.Bits) - 1;
            ASSERT_EQ(reading.Status, form.Status) << form.Key << " " << text;
            EXPECT_EQ(reading.Form, form.Form) << text;
            EXPECT_EQ(reading.KnownBits, form.Bits) << text;
            EXPECT_EQ(reading.Value & mask, card & mask) << form.Key << " " << text << " of " << card;
        }
    }
}

TEST(LogConversionLine, IsTheConversionLineOnly)
{
    EXPECT_TRUE(IsLogConversionLine("1234567890  轉成  18838:00722"));
    EXPECT_TRUE(IsLogConversionLine("1234567890  轉成  18838:00722 王小明"));
    EXPECT_FALSE(IsLogConversionLine("1234567890   重覆 2"));
    EXPECT_FALSE(IsLogConversionLine("記錄  03:45"));
    EXPECT_FALSE(IsLogConversionLine("123456789  轉成  18838:00722"));
    EXPECT_FALSE(IsLogConversionLine("1234567890  轉成  18838:0072"));
}

} // namespace
} // namespace cardcode
