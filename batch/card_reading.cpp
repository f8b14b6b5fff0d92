#include "batch/card_reading.h"

#include "core/card_intake.h"
#include "core/integer_syntax.h"
#include "core/text.h"
#include "core/translatable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace cardcode {
namespace {

constexpr int FacilityCardBits = 24;
constexpr int HalvesBits = 32;
constexpr std::int64_t FacilityLimit = 0xFF;
constexpr std::int64_t HalfLimit = 0xFFFF;
constexpr std::string_view LogArrow = "  轉成  ";
constexpr std::string_view Blanks = " \t";
constexpr std::size_t SevenByteUidDigits = 14;

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Decimal digits, between the given counts; unsigned, so that no sign gets past.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t fewest, std::size_t most)
{
    if (text.size() < fewest || text.size() > most || !IsDigits(text)) return std::nullopt;
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TCardReading Converted(std::int64_t value, TCardForm form = TCardForm::Integer, int bits = 64)
{
    TCardReading reading;
    reading.Status = TReadStatus::Converted;
    reading.Form = form;
    reading.Value = value;
    reading.KnownBits = bits;
    return reading;
}

TCardReading OutOfRange(TCardForm form = TCardForm::Integer, int bits = 64)
{
    TCardReading reading;
    reading.Status = TReadStatus::OutOfRange;
    reading.Form = form;
    reading.KnownBits = bits;
    return reading;
}

TCardReading Pair(std::int64_t high, std::int64_t low, std::int64_t highLimit, TCardForm form, int bits)
{
    if (high > highLimit || low > HalfLimit) return OutOfRange(form, bits);
    return Converted(high << 16 | low, form, bits);
}

// "high<separator>low", each number with the given counts of digits.
std::optional<TCardReading> PrintedPair(std::string_view text, char separator, std::size_t highFewest,
                                        std::size_t highMost, std::size_t lowFewest, std::int64_t highLimit,
                                        TCardForm form, int bits)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto high = Digits(text.substr(0, at), highFewest, highMost);
    const auto low = Digits(text.substr(at + 1), lowFewest, 5);
    if (!high || !low) return std::nullopt;
    return Pair(*high, *low, highLimit, form, bits);
}

std::optional<TCardReading> PrintedHalves(std::string_view text)
{
    return PrintedPair(text, ':', 1, 5, 1, HalfLimit, TCardForm::Halves, HalvesBits);
}

// "1234567890  轉成  18838:00722", and whatever the operator typed after it:
// the card's 8H10D, then its halves.
std::optional<TCardReading> LogLine(std::string_view line)
{
    const std::size_t arrow = line.find(LogArrow);
    if (arrow != 10 || !Digits(line.substr(0, arrow), 10, 10)) return std::nullopt;
    std::string_view halves = line.substr(arrow + LogArrow.size());
    const std::size_t end = halves.find_first_of(Blanks);
    if (end != std::string_view::npos) halves = halves.substr(0, end);
    // The log writes its halves with five digits each.
    auto reading = PrintedPair(halves, ':', 5, 5, 5, HalfLimit, TCardForm::Halves, HalvesBits);
    if (reading && line.substr(0, arrow) == DefaultCardText) reading->Note = TReadingNote::SampleCard;
    return reading;
}

std::uint32_t ByteReversed(std::uint32_t value)
{
    return (value >> 24) | (value >> 8 & 0xFF00) | (value << 8 & 0xFF0000) | value << 24;
}

// "53762,38473": five digits a side, which no facility code has; 飛麒
// prints the halves of the byte-reversed card so, and a reader set to
// 4H+4H types the card's own halves so. Which one it is, nothing tells.
std::optional<TCardReading> ReversedHalves(std::string_view text)
{
    auto reading = PrintedPair(text, ',', 5, 5, 5, HalfLimit, TCardForm::ReversedHalves, HalvesBits);
    if (reading && reading->Status == TReadStatus::Converted) {
        reading->Status = TReadStatus::Ambiguous;
        reading->Note = TReadingNote::HalvesOrReversed;
        reading->FacilityCardValue = reading->Value;
        reading->Value = ByteReversed(static_cast<std::uint32_t>(reading->Value));
    }
    return reading;
}

// Facility codes are printed with one to three digits, card numbers with
// four or five: "077,30211", "77,30211".
std::optional<TCardReading> PrintedForm(std::string_view text)
{
    if (auto reading = PrintedPair(text, ',', 1, 3, 4, FacilityLimit, TCardForm::FacilityCard, FacilityCardBits)) {
        return reading;
    }
    if (auto reading = ReversedHalves(text)) return reading;
    if (auto reading = PrintedHalves(text)) return reading;
    return LogLine(text);
}

TCardReading Ambiguous(std::int64_t card, std::int64_t facility, std::int64_t cardNumber)
{
    TCardReading reading;
    reading.Status = TReadStatus::Ambiguous;
    reading.Value = card;
    reading.FacilityCardValue = facility << 16 | cardNumber;
    return reading;
}

// Whether two numbers could be a facility code and a card number.
bool CouldBeFacilityCard(std::optional<std::int64_t> facility, std::optional<std::int64_t> card)
{
    return facility && card && *facility <= FacilityLimit && *card <= HalfLimit;
}

// "1,234,567,890", "12 345 678", "1.234.567": one to three digits, then
// groups of three behind one kind of separator. "1,234" and "150,007" may
// as well be a facility code and a card number: read both ways.
std::optional<TCardReading> GroupedDigits(std::string_view text)
{
    const std::size_t separatorAt = text.find_first_of(", .");
    if (separatorAt == std::string_view::npos) return std::nullopt;
    const char separator = text[separatorAt];
    const std::string_view head = text.substr(0, separatorAt);
    if (!Digits(head, 1, 3)) return std::nullopt;
    std::string digits(head);
    std::size_t groups = 0;
    for (std::size_t at = separatorAt; at < text.size(); at += 4, ++groups) {
        if (text[at] != separator || !Digits(text.substr(at + 1, 3), 3, 3) ||
            (at + 4 < text.size() && text[at + 4] != separator)) {
            return std::nullopt;
        }
        digits += text.substr(at + 1, 3);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value > CardValueLimit) {
        return OutOfRange();
    }
    const auto facility = Digits(head, 1, 3);
    if (separator == ',' && groups == 1 && CouldBeFacilityCard(facility, Digits(text.substr(separatorAt + 1), 3, 3))) {
        return Ambiguous(value, *facility, *Digits(text.substr(separatorAt + 1), 3, 3));
    }
    TCardReading reading = Converted(value);
    reading.Note = TReadingNote::GroupedDigits;
    return reading;
}

// The fields of a tab- or comma-separated line, as spreadsheets write them.
std::vector<std::string> Fields(std::string_view line)
{
    return TableFields(line, line.find('\t') != std::string_view::npos ? '\t' : ',');
}

TCardReading UnknownForm()
{
    return NoCardReading(TReadingNote::UnknownForm);
}

// Hex as cards and tags print it, with no "$": a 4-byte UID in 8 digits, an
// EM4100 ID in 10, a 7-byte UID in 14, and a letter among them, or it would
// be decimal. A 7-byte UID is wider than the main window's cards: a list
// takes it whole, as the card it is.
std::optional<TCardReading> BareHex(std::string_view text, bool marked = false)
{
    const THexShape shape = HexShapeOf(text);
    if (shape != THexShape::WithLetter && !(marked && shape == THexShape::DigitsOnly)) return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    TCardReading reading = Converted(value);
    reading.Note = text.size() == SevenByteUidDigits ? TReadingNote::SevenByteUid : TReadingNote::BareHex;
    return reading;
}

TCardReading WholeCard(std::string_view text)
{
    const auto value = ParseInteger(text);
    if (!value) {
        // Digits too many for any integer are still a number, too large a one.
        const std::string_view digits = text.substr(!text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0);
        return IsDigits(digits) ? OutOfRange() : BareHex(text).value_or(UnknownForm());
    }
    if (*value < 0 || *value > CardValueLimit) {
        // A 7-byte UID with the "$" of hex, as its ambiguity's note says to
        // write one of digits alone.
        const bool uid = text.size() == SevenByteUidDigits + 1 && text[0] == '$';
        return uid ? BareHex(text.substr(1), true).value_or(OutOfRange()) : OutOfRange();
    }
    return Converted(*value);
}

// ="0012345678": a formula giving the text, as access-control software
// writes cards into CSV files so that Excel keeps their leading zeros.
std::optional<std::string_view> FormulaText(std::string_view text)
{
    if (text.size() <= 3 || text.substr(0, 2) != "=\"" || text.find('"', 2) != text.size() - 1) return std::nullopt;
    return Trimmed(text.substr(2, text.size() - 3));
}

// A card alone in its field, as the main window reads it, or printed.
TCardReading FieldReading(std::string_view field)
{
    if (const auto text = FormulaText(field)) return FieldReading(*text);
    if (auto reading = PrintedForm(field)) return *reading;
    if (auto reading = GroupedDigits(field)) return *reading;
    return WholeCard(field);
}

std::string Padded(std::int64_t value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld", digits, static_cast<long long>(value));
    return text;
}

} // namespace

std::vector<std::string> TableFields(std::string_view line, char separator)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && Trimmed(fields.back()).empty()) {
            fields.back().clear();
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

char TableSeparator(std::string_view header)
{
    if (header.find('\t') != std::string_view::npos) return '\t';
    if (header.find(';') != std::string_view::npos) return ';';
    return ',';
}

TCardReading ReadCardField(std::string_view field)
{
    return FieldReading(Trimmed(field));
}

TCardReading ReadFacilityAndNumber(std::string_view facility, std::string_view number, bool hex)
{
    const std::string_view site = CardTextOfField(facility);
    const std::string_view card = CardTextOfField(number);
    const TCardReading whole = hex ? ReadHexField(card) : FieldReading(card);
    // A W26 card number, at most 65535: four hex digits, or decimal ones
    // short of the ten of a whole card's 8H10D.
    const bool fits = hex ? card.size() <= 4 : card.size() <= 9;
    const auto cardNumber = fits && whole.Status == TReadStatus::Converted && whole.Form == TCardForm::Integer &&
                                    whole.Note == TReadingNote::None && whole.Value >= 0
                                ? std::optional<std::int64_t>(whole.Value)
                                : std::nullopt;
    if (site.empty()) {
        if (!cardNumber || *cardNumber > HalfLimit) return whole;
        TCardReading reading;
        reading.Note = TReadingNote::NoFacility;
        reading.Value = *cardNumber;
        return reading;
    }
    const auto code = Digits(site, 1, 9);
    if (!code) return IsDigits(site) ? OutOfRange(TCardForm::FacilityCard, FacilityCardBits) : UnknownForm();
    if (cardNumber && *cardNumber <= HalfLimit) {
        return Pair(*code, *cardNumber, FacilityLimit, TCardForm::FacilityCard, FacilityCardBits);
    }
    TCardReading reading = whole;
    if (reading.Status == TReadStatus::Converted && (reading.Value >> 16 & FacilityLimit) != *code) {
        reading.Status = TReadStatus::NotANumber;
        reading.Note = TReadingNote::FacilityMismatch;
        reading.FacilityCardValue = *code;
    }
    return reading;
}

TCardReading NoCardReading(TReadingNote why)
{
    TCardReading reading;
    reading.Note = why;
    return reading;
}

TCardReading ReadHexField(std::string_view field)
{
    const std::string_view text = CardTextOfField(field);
    const bool bare = !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    return bare ? FieldReading("$" + std::string(text)) : FieldReading(text);
}

std::string_view CardTextOfField(std::string_view field)
{
    const std::string_view text = Trimmed(field);
    return FormulaText(text).value_or(text);
}

std::string CardTextOfLine(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    if (const auto formula = FormulaText(text)) return std::string(*formula);
    return std::string(CardTextOfField(Fields(text)[0]));
}

THexShape HexShapeOf(std::string_view text)
{
    if (text.size() != 8 && text.size() != 10 && text.size() != SevenByteUidDigits) return THexShape::None;
    if (IsDigits(text)) return THexShape::DigitsOnly;
    const bool hex = std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    return hex ? THexShape::WithLetter : THexShape::None;
}

TCardReading HexOrDecimal(std::string_view digits)
{
    TCardReading reading;
    reading.Status = TReadStatus::Ambiguous;
    reading.Note = TReadingNote::HexOrDecimal;
    std::from_chars(digits.data(), digits.data() + digits.size(), reading.Value);
    std::from_chars(digits.data(), digits.data() + digits.size(), reading.FacilityCardValue, 16);
    // As hex, the digits tell four bits each, leading zeros too.
    reading.KnownBits = static_cast<int>(digits.size() * 4);
    return reading;
}

namespace {

// A header's field without spaces, line breaks, marks and the byte-order
// mark, in lower case; Chinese input methods type letters, digits and brackets full-width
// ("卡號（十進位）"), which count as their ASCII forms.
std::string HeaderKey(std::string_view field)
{
    std::string name;
    const std::string_view text = Trimmed(field);
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0xEF && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if (second == 0xBC && third >= 0x81 && third <= 0xBF) byte = third - 0x60;
            if (second == 0xBD && third >= 0x80 && third <= 0x9E) byte = third - 0x20;
            if (byte < 0x80) i += 2;
        } else if (text.substr(i, 3) == "\xE3\x80\x80") { // the ideographic space
            i += 2;
            continue;
        }
        const char c = static_cast<char>(byte);
        if (c == ' ' || c == '.' || c == '_' || c == '-' || c == '#' || c == ':' || c == '\n' || c == '\r') continue;
        name += byte < 0x80 ? static_cast<char>(std::tolower(byte)) : c;
    }
    if (name.rfind("\xEF\xBB\xBF", 0) == 0) name.erase(0, 3);
    return name;
}

// Whether a header's field is one of the names, alone or with a word in
// brackets after it ("卡號(十進位)", "Card (Hex)"), or, as this program's own
// exports title a column in both languages, "卡號 (card)".
template <std::size_t Count>
bool HeaderNames(std::string_view field, const std::string_view (&names)[Count])
{
    const std::string name = HeaderKey(field);
    const auto known = [&](std::string_view candidate) {
        return std::find(std::begin(names), std::end(names), candidate) != std::end(names);
    };
    if (known(name)) return true;
    const std::size_t open = name.find('(');
    return open != std::string::npos && name.back() == ')' &&
           (known(std::string_view(name).substr(0, open)) ||
            known(std::string_view(name).substr(open + 1, name.size() - open - 2)));
}

} // namespace

bool NamesTheCardColumn(std::string_view field)
{
    static constexpr std::string_view Names[] = {
        "卡號", "卡片號碼", "卡片編號", "卡號(十進位)", "卡號(十進制)", "卡号", "卡片号码", "卡片编号",
        "門禁卡號", "感應卡號", "卡片卡號", "门禁卡号", "感应卡号", "卡片卡号",
        "卡號碼", "ic卡號", "em卡號", "id卡號", "韋根碼", "卡号码", "ic卡号", "em卡号", "id卡号", "韦根码",
        "card", "cardno", "cardnumber", "cardnum", "cardid", "uid", "csn", "cardcode", "credential", "cn",
    };
    return HeaderNames(field, Names);
}

bool TitlesColumn(std::string_view field, std::string_view english)
{
    const std::string name = HeaderKey(field);
    const std::string key = HeaderKey(english);
    const std::string bracketed = "(" + key + ")";
    return name == key ||
           (name.size() > bracketed.size() && name.compare(name.size() - bracketed.size(), bracketed.size(), bracketed) == 0);
}

bool SaysHex(std::string_view field)
{
    const std::string name = HeaderKey(field);
    for (const std::string_view hex : {"16進位", "16进位", "16進制", "16进制", "十六進位", "十六进制", "hex"}) {
        if (name.find(hex) != std::string::npos) return true;
    }
    return false;
}

bool NamesTheFacilityColumn(std::string_view field)
{
    static constexpr std::string_view Names[] = {
        "場碼", "场码", "場號", "场号", "區碼", "区码", "設施碼", "设施码",
        "場區碼", "廠區碼", "场区码", "厂区码",
        "fc", "fac", "fccode", "facility", "facilitycode", "facilityno", "facilityid", "wiegandfc",
        "site", "sitecode", "siteid", "sitenumber", "sitenum", "cardbatch",
    };
    return HeaderNames(field, Names);
}

bool NamesATotal(std::string_view field)
{
    static constexpr std::string_view Names[] = {
        "合計", "總計", "小計", "共計", "總數", "合计", "总计", "小计", "共计", "总数",
        "人數", "人数", "筆數", "笔数", "張數", "张数",
        "total", "totals", "subtotal", "grandtotal", "sum", "count",
    };
    return HeaderNames(field, Names);
}

bool NamesOtherNumbers(std::string_view field)
{
    static constexpr std::string_view Names[] = {
        "電話", "手機", "電話號碼", "手機號碼", "分機", "电话", "手机", "电话号码", "手机号码", "分机",
        "工號", "員工編號", "工号", "员工编号", "序號", "序号", "身分證", "身分證字號", "身份证", "身份证号",
        "phone", "tel", "telephone", "mobile", "ext", "extension", "empno", "employeeno", "employeeid", "staffno",
        "no", "serial", "serialno", "date", "日期",
    };
    return HeaderNames(field, Names);
}

bool IsPrintedCard(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    return PrintedForm(text) || GroupedDigits(text);
}

bool IsLogConversionLine(std::string_view line)
{
    const auto reading = LogLine(Trimmed(line));
    return reading && reading->Status == TReadStatus::Converted;
}

TCardReading ReadCardLine(std::string_view rawLine)
{
    const std::string_view line = Trimmed(rawLine);
    if (auto reading = PrintedForm(line)) return *reading;
    if (auto reading = GroupedDigits(line)) return *reading;
    if (FormulaText(line)) return FieldReading(line);
    const std::vector<std::string> fields = Fields(line);
    // A field in quotes is its content: "0012345678", "001,00234".
    if (fields.size() == 1) return FieldReading(fields[0] == line ? line : Trimmed(fields[0]));
    const std::string_view first = Trimmed(fields[0]);
    const auto facility = Digits(first, 1, 3);
    const auto card = Digits(Trimmed(fields[1]), 1, 5);
    if (CouldBeFacilityCard(facility, card)) return Ambiguous(*facility, *facility, *card);
    // Two short numbers and nothing else, as a card's printed forms are but
    // in none of them: taking the first would drop the second without a word.
    if (fields.size() == 2 && Digits(first, 1, 5) && Digits(Trimmed(fields[1]), 1, 5)) return UnknownForm();
    return FieldReading(first);
}

std::string AmbiguityText(const TCardReading& reading)
{
    if (reading.Status != TReadStatus::Ambiguous) return {};
    if (reading.Note == TReadingNote::HexOrDecimal) {
        const std::string written = Padded(reading.Value, reading.KnownBits / 4);
        return Filled(OperatorText("batch", "有歧義:清單裡同樣 %1 位的卡號多半是含A–F的16進位,這一個可能是16進位卡號 %2 "
                                            "(寫成 $%3) 或十進位卡號 %4"),
                      {std::to_string(written.size()), std::to_string(reading.FacilityCardValue), written,
                       std::to_string(reading.Value)});
    }
    if (reading.Note == TReadingNote::HalvesOrReversed) {
        const std::string halves = Padded(reading.FacilityCardValue >> 16, 5) + ":" + Padded(reading.FacilityCardValue & 0xFFFF, 5);
        return Filled(OperatorText("batch", "有歧義:讀卡機的兩段5碼 (4H+4H,卡號低32位元 %1,寫成 %2) 或飛麒兩段5碼 "
                                            "(卡號低32位元 %3,寫成 %4)"),
                      {std::to_string(reading.FacilityCardValue), halves, std::to_string(reading.Value),
                       Padded(reading.Value, 10)});
    }
    const std::string card = std::to_string(reading.Value);
    const std::string facilityCard =
        Padded(reading.FacilityCardValue >> 16, 3) + "," + Padded(reading.FacilityCardValue & 0xFFFF, 5);
    return Filled(OperatorText("batch", "有歧義:卡號 %1 (寫成 %2) 或場碼,卡號 %3 (寫成 \"%3\")"),
                  {card, Padded(reading.Value, 10), facilityCard});
}

} // namespace cardcode
