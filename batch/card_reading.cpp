#include "batch/card_reading.h"

#include "core/card_intake.h"
#include "core/integer_syntax.h"

#include <charconv>
#include <optional>

namespace cardcode {
namespace {

constexpr int FacilityCardBits = 24;
constexpr int HalvesBits = 32;
constexpr std::string_view LogArrow = "  轉成  ";

// Exactly `digits` decimal digits.
std::optional<std::int64_t> FixedDigits(std::string_view text, std::size_t digits)
{
    // Unsigned, so that no sign gets past.
    std::uint32_t value = 0;
    if (text.size() != digits) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "high<separator>low", each number with exactly the given digits.
std::optional<TCardReading> PrintedPair(std::string_view line, char separator, std::size_t highDigits,
                                        std::int64_t highLimit, TCardForm form, int bits)
{
    const std::size_t at = line.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto high = FixedDigits(line.substr(0, at), highDigits);
    const auto low = FixedDigits(line.substr(at + 1), 5);
    if (!high || !low) return std::nullopt;
    TCardReading reading;
    reading.Form = form;
    reading.KnownBits = bits;
    if (*high > highLimit || *low > 0xFFFF) {
        reading.Status = TReadStatus::OutOfRange;
        return reading;
    }
    reading.Status = TReadStatus::Converted;
    reading.Value = *high << 16 | *low;
    return reading;
}

// "1234567890  轉成  18838:00722": the card's 8H10D, then its halves.
std::optional<std::string_view> LogLineHalves(std::string_view line)
{
    const std::size_t arrow = line.find(LogArrow);
    if (arrow != 10 || !FixedDigits(line.substr(0, arrow), 10)) return std::nullopt;
    return line.substr(arrow + LogArrow.size());
}

std::optional<TCardReading> PrintedForm(std::string_view line)
{
    if (auto reading = PrintedPair(line, ',', 3, 0xFF, TCardForm::FacilityCard, FacilityCardBits)) return reading;
    if (auto reading = PrintedPair(line, ':', 5, 0xFFFF, TCardForm::Halves, HalvesBits)) return reading;
    if (const auto halves = LogLineHalves(line)) {
        return PrintedPair(*halves, ':', 5, 0xFFFF, TCardForm::Halves, HalvesBits);
    }
    return std::nullopt;
}

// The first field of a tab- or comma-separated line; a quoted field (as
// spreadsheets write one holding a comma) without its quotes.
std::string FirstField(std::string_view line)
{
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
    if (line.empty() || line.front() != '"') return std::string(line.substr(0, line.find(separator)));
    std::string field;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '"') {
            field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else {
            break;
        }
    }
    return field;
}

} // namespace

bool IsLogConversionLine(std::string_view line)
{
    const auto halves = LogLineHalves(line);
    return halves && PrintedPair(*halves, ':', 5, 0xFFFF, TCardForm::Halves, HalvesBits);
}

TCardReading ReadCardLine(std::string_view line)
{
    if (auto reading = PrintedForm(line)) return *reading;
    const std::string field = FirstField(line);
    if (field != line) {
        if (auto reading = PrintedForm(field)) return *reading;
    }
    TCardReading reading;
    const auto value = ParseInteger(field);
    if (!value) return reading;
    reading.Status = *value <= CardValueLimit ? TReadStatus::Converted : TReadStatus::OutOfRange;
    reading.Value = *value;
    return reading;
}

} // namespace cardcode
